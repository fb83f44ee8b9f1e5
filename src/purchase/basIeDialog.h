#pragma once

class BrowserWindow;

// Finds and presses the button of a browser message box. The box belongs to one window: the
// one the calling driver's browser driver is bound to, never another program's or window's.
namespace basIeDialog {

// True when the window shows a message box with a button to press.
[[nodiscard]] bool FindButtonWindow(BrowserWindow& window);

// Presses the box's OK button; False when no box is open any more.
bool ClickButton(BrowserWindow& window);

}
