#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

// Starts the browser on its DevTools pipe.
namespace BrowserSpawn {

// Starts the program with one end of a socket pair on its descriptors 3 (commands in) and 4
// (replies and events out), and its standard streams on /dev/null. Returns the keeper's end,
// or -1 when the program cannot start; sets processId.
[[nodiscard]] int Start(const QString& program, const QStringList& arguments, pid_t& processId);

}
