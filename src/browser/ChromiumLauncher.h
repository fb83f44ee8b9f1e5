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

// Starts the keeper and, through it, the browser, both detached (they outlive the program), and
// opens the connection once the browser answers. Sets processId to the keeper's, which leads the
// process group of the browser and all its helpers. Raises a RuntimeError when they cannot start.
void Start(const BrowserOptions& options, DevToolsConnection& connection, qint64& processId);

}
