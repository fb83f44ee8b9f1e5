#pragma once

#include <QString>

// How the layer finds, starts and talks to Chromium. The program keeps one process-wide value
// (set from the user settings at start, and by tests), which every new browser driver takes.
struct BrowserOptions {
    // The browser program; empty means "chromium" found on PATH.
    QString browserPath;
    // The browser's own profile folder; empty means "SysData/Browser" under the program's folder.
    // Created with owner-only permissions, since the profile holds the user's bank sessions.
    QString profileFolder;
    // Only tests run the browser without a window.
    bool headless = false;
    // Bound of one DevTools call; a call that gets no reply by then fails.
    int callTimeoutMs = 15000;
    // Bound for a newly started browser to answer through its keeper.
    int startTimeoutMs = 30000;

    // The profile folder in use: profileFolder, or the default under the program's folder.
    [[nodiscard]] QString ProfileFolder() const;

    // The process-wide options that a browser driver created without options takes.
    [[nodiscard]] static BrowserOptions Default();
    static void SetDefault(const BrowserOptions& options);
};
