#pragma once

#include <QString>
#include <QTime>

class QListWidget;

// The lines of the main window's message list: a time-stamped line or an indented hint line.
// The site drivers and the main window write through here, so every line has one form.
namespace LogLine {

// "hh:mm:ss " of the local time, then the text.
[[nodiscard]] QString Stamped(const QString& text, const QTime& time = QTime::currentTime());

// Nine blanks, then the text.
[[nodiscard]] QString Hint(const QString& text);

// Appends the line and selects it, even while the user has an older line selected.
// Without a list (a driver not yet initialised) the line goes nowhere.
void Add(QListWidget* list, const QString& line);

}
