#pragma once

class QWidget;

// Clicks the widget the way the window system hands a user's click to the program: the press and
// the release are queued, and reach the widget only when the program lets user input run.
void QueuedClick(QWidget* widget);
