#pragma once

#include <QMetaType>
#include <QString>

// The window or frame whose document completed: the first argument of DocumentComplete.
// Frames of other processes (cross-site frames) are told apart by the same frame id.
struct BrowserFrame {
    QString frameId;
    bool topLevel = false;
    // The window's ready state when this frame completed, not when the program hears of it.
    int readyState = 0;

    [[nodiscard]] bool IsTopLevel() const { return topLevel; }
    bool operator==(const BrowserFrame&) const = default;
};

Q_DECLARE_METATYPE(BrowserFrame)
