#pragma once

#include "BrowserOptions.h"

#include <QString>
#include <QStringList>

class DevToolsConnection;

// Starts Chromium on a profile, through a keeper process of ours that holds the browser's DevTools
// pipe and lets programs reach it over a local socket in the profile folder.
namespace ChromiumLauncher {

// Creates the profile folder for the owner alone; raises error 76 when it cannot.
void PrepareProfile(const QString& folder);

// The keeper's socket in the profile folder.
[[nodiscard]] QString LinkPath(const QString& profileFolder);

// The browser's command line for the options.
[[nodiscard]] QStringList Arguments(const BrowserOptions& options);

// Whether the connection reached a keeper that is ending: one killed a moment ago still takes a
// connection while it goes. False when the keeper answers; raises the call's RuntimeError when it
// turns the program away and lives on, as while another program drives the browser.
[[nodiscard]] bool ReachedAnEndingKeeper(DevToolsConnection& connection);

// Starts the keeper and, through it, the browser, both detached (they outlive the program), and
// opens the connection once the browser answers. Sets processId to the keeper's, which leads the
// process group of the browser and all its helpers. Raises a RuntimeError when they cannot start.
void Start(const BrowserOptions& options, DevToolsConnection& connection, qint64& processId);

}
