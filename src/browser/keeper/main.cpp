// The keeper of one browser: started detached by the program together with the browser, it
// holds the browser's DevTools pipe for as long as the browser runs, so the browser outlives the
// program and a later start of the program reaches it again.
//
//     quilmo-keeper <link socket> <browser program> <browser arguments...>

#include "BrowserKeeper.h"

#include <QCoreApplication>
#include <csignal>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The keeper lives on after the program that started it and holds none of its files or sockets.
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    // A program or browser that goes while a message is on its way is noticed by the socket.
    ::signal(SIGPIPE, SIG_IGN);
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    BrowserKeeper keeper(arguments.at(1));
    if (!keeper.Start(arguments.at(2), arguments.mid(3)))
        return 1;
    return QCoreApplication::exec();
}
