#include "FuzzInput.h"

#include "MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Every message box is answered at once, as a user pressing OK would.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MsgBox::SetHandler([](const QString&, int32_t, const QString&) { return int32_t(MsgBox::Ok); });
    return 0;
}

namespace FuzzInput {

QString Write(const uint8_t* data, size_t size, const char* extension)
{
    static const QString folder = [] {
        const QString path = QDir::temp().filePath(QStringLiteral("quilmo-fuzz-%1").arg(QCoreApplication::applicationPid()));
        QDir().mkpath(path);
        return path;
    }();
    const QString path = folder + QStringLiteral("/input.") + QLatin1String(extension);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

}
