#include "clsProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
// The base name of a path written with either separator, so that a Windows path under Wine gives its file name.
QString BaseName(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QString FirstCommandWord(const QString& processFolder)
{
    QFile file(processFolder + QStringLiteral("/cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    return QFile::decodeName(line.left(line.indexOf('\0')));
}

// Wine runs every Windows program in one of its loaders and puts the program's Windows path first on the command line.
bool IsWineLoader(const QString& name)
{
    static const QStringList loaders{QStringLiteral("wine"), QStringLiteral("wine64"), QStringLiteral("wine-preloader"),
                                     QStringLiteral("wine64-preloader")};
    return loaders.contains(name);
}
}

clsProcess::clsProcess(QString procRoot)
    : m_procRoot(std::move(procRoot))
{
}

// The kernel's short process name is cut at 15 characters, so the name comes from the executable
// or, when that link cannot be read (another user's process), from the command line.
QString clsProcess::ProgramName(const QString& processFolder) const
{
    const QString executable = BaseName(QFile::symLinkTarget(processFolder + QStringLiteral("/exe")));
    if (!executable.isEmpty() && !IsWineLoader(executable))
        return executable;
    const QString command = BaseName(FirstCommandWord(processFolder));
    return command.isEmpty() ? executable : command;
}

int32_t clsProcess::GetProcessList(QStringList& strProcess) const
{
    const QDir root(m_procRoot);
    std::vector<uint32_t> ids;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isId = false;
        const uint32_t id = name.toUInt(&isId);
        if (isId)
            ids.push_back(id);
    }
    if (ids.empty())
        return 0;
    std::sort(ids.begin(), ids.end());
    QStringList list;
    list.reserve(static_cast<qsizetype>(ids.size()));
    for (const uint32_t id : ids)
        list << QString::number(id, 16).toUpper() + QLatin1Char(':') + ProgramName(root.filePath(QString::number(id)));
    strProcess = list;
    return static_cast<int32_t>(list.size());
}

bool clsProcess::CheckProcess(const QString& strProcessName) const
{
    QStringList list;
    GetProcessList(list);
    return std::any_of(list.cbegin(), list.cend(), [&](const QString& entry) {
        return entry.contains(strProcessName, Qt::CaseInsensitive);
    });
}
