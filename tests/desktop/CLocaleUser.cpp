#include <QByteArray>
#include <QtGlobal>

namespace {

// The desktop tests run as a user of the C locale would, so what must read Japanese does so without the
// locale's help. Set before main: the application reads the locale as it starts.
const bool InTheCLocale = [] {
    qputenv("LANG", QByteArrayLiteral("C.UTF-8"));
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC", "LANGUAGE"})
        qunsetenv(name);
    return true;
}();

}
