#pragma once

#include "BrowserOptions.h"

#include <QStringList>
#include <QUrl>
#include <optional>

// Finds the DevTools endpoint of the browser running on a profile, or starts one there.
namespace ChromiumLauncher {

// Creates the profile folder for the owner alone; raises error 76 when it cannot.
void PrepareProfile(const QString& folder);

// The endpoint that the browser on the profile announced, when its announcement is there.
[[nodiscard]] std::optional<QUrl> AnnouncedEndpoint(const QString& profileFolder);

// The browser's command line for the options.
[[nodiscard]] QStringList Arguments(const BrowserOptions& options);

// Starts the browser detached (it outlives the program) and waits for its endpoint.
// Returns the endpoint and sets processId; raises a RuntimeError when it cannot start.
[[nodiscard]] QUrl Start(const BrowserOptions& options, qint64& processId);

}
