#include "FuzzInput.h"

#include "MsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Every message box is answered at once, as a user pressing OK would.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MsgBox::SetHandler([](const QString&, int32_t, const QString&) { return int32_t(MsgBox::Ok); });
    return 0;
}

namespace FuzzInput {

QString Write(const uint8_t* data, size_t size, const char* extension)
{
    // Removed when the run ends; scripts/fuzz also runs every target inside a scratch folder of its own,
    // which goes even when a crash ends the run without its clean-up.
    static const QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("quilmo-fuzz-XXXXXX")));
    if (!folder.isValid())
        std::abort();
    const QString path = folder.filePath(QStringLiteral("input.") + QLatin1String(extension));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

}
