#pragma once

#include <QString>
#include <sys/un.h>

// The address of a local socket file, for tests that reach a socket below Qt (as another account,
// or with bytes Qt would not send).
[[nodiscard]] sockaddr_un LocalSocketAddress(const QString& path);
