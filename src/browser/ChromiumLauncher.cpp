#include "ChromiumLauncher.h"

#include "DevToolsConnection.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

const QString LinkFileName = QStringLiteral("BrowserLink");
const QString KeeperFileName = QStringLiteral("quilmo-keeper");

QString Program(const BrowserOptions& options)
{
    if (!options.browserPath.isEmpty())
        return options.browserPath;
    const QString found = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    return found.isEmpty() ? QStringLiteral("/usr/bin/chromium") : found;
}

// Beside the running program when it is installed, else where the build put it.
QString KeeperProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + KeeperFileName;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(QUILMO_KEEPER_BUILD_PATH);
}

// A process that has ended but was not yet reaped by its parent counts as gone.
bool Alive(qint64 processId)
{
    if (processId <= 0 || ::kill(static_cast<pid_t>(processId), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && line.at(state) != 'Z';
}

// The browser that still holds the profile, as Chromium names it in the profile's lock: a link to
// "<host>-<pid>". Only a process started on this very profile counts, so a reused pid is never taken for it.
pid_t ProfileOwner(const QString& profile)
{
    char target[256] = {};
    const QByteArray lock = QFile::encodeName(profile + QStringLiteral("/SingletonLock"));
    if (::readlink(lock.constData(), target, sizeof target - 1) <= 0)
        return 0;
    const QByteArray name(target);
    const pid_t owner = static_cast<pid_t>(name.mid(name.lastIndexOf('-') + 1).toInt());
    if (owner <= 0 || !Alive(owner))
        return 0;
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(owner));
    if (!commandLine.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> words = commandLine.readAll().split('\0');
    return words.contains(QFile::encodeName(QStringLiteral("--user-data-dir=") + profile)) ? owner : 0;
}

bool EndsWithin(pid_t process, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (Alive(process)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// A browser whose keeper has gone ends by itself once it notices its pipe closed. Until then it
// holds the profile, and a new browser on it would hand itself over to the old one and end.
void EndOldBrowser(const QString& profile)
{
    constexpr int OwnEndMs = 3000;
    constexpr int KilledEndMs = 2000;
    const pid_t owner = ProfileOwner(profile);
    if (owner <= 0 || EndsWithin(owner, OwnEndMs))
        return;
    ::kill(owner, SIGKILL);
    (void)EndsWithin(owner, KilledEndMs);
}

}

namespace ChromiumLauncher {

void PrepareProfile(const QString& folder)
{
    // The profile holds the user's bank sessions: it is the owner's alone from its creation on.
    constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QFileInfo profile(folder);
    if (!profile.isDir() && (!QDir().mkpath(profile.absolutePath()) || !QDir().mkdir(folder, OwnerOnly)))
        throw RuntimeError(RuntimeError::PathNotFound, {}, QStringLiteral("Browser"));
    if (!QFile::setPermissions(folder, OwnerOnly))
        throw RuntimeError(RuntimeError::PathFileAccess, {}, QStringLiteral("Browser"));
}

QString LinkPath(const QString& profileFolder)
{
    return profileFolder + QLatin1Char('/') + LinkFileName;
}

QStringList Arguments(const BrowserOptions& options)
{
    QStringList arguments{
        QStringLiteral("--user-data-dir=") + options.ProfileFolder(),
        // The pipe, unlike a DevTools port, reaches only the process that holds its other end.
        QStringLiteral("--remote-debugging-pipe"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
    };
    // Chromium refuses to run as root inside its sandbox.
    if (::geteuid() == 0)
        arguments << QStringLiteral("--no-sandbox");
    if (options.headless)
        arguments << QStringLiteral("--headless");
    // The browser's own pages in Japanese, and Japanese first among the languages it asks sites for.
    arguments << QStringLiteral("--lang=ja");
    // The first tab opens nothing from outside; the program opens its own windows.
    arguments << QStringLiteral("about:blank");
    return arguments;
}

bool ReachedAnEndingKeeper(DevToolsConnection& connection)
{
    // A killed keeper is gone in a moment; one that turns programs away stays.
    constexpr int KeeperEndMs = 500;
    const qint64 keeper = connection.PeerProcess();
    try {
        (void)connection.Call(QStringLiteral("Browser.getVersion"));
        return false;
    } catch (const RuntimeError&) {
        if (connection.IsOpen() || keeper <= 0 || !EndsWithin(static_cast<pid_t>(keeper), KeeperEndMs))
            throw;
    }
    return true;
}

void Start(const BrowserOptions& options, DevToolsConnection& connection, qint64& processId)
{
    const QString profile = options.ProfileFolder();
    PrepareProfile(profile);
    const QString link = LinkPath(profile);
    // A socket left by a keeper that has ended would stop the new keeper from listening.
    QFile::remove(link);
    EndOldBrowser(profile);
    processId = 0;
    QProcess keeper;
    keeper.setProgram(KeeperProgram());
    keeper.setArguments(QStringList{link, Program(options)} + Arguments(options));
    keeper.setWorkingDirectory(profile);
    // On Linux Chromium takes its language from the environment alone, whatever the user's locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
    keeper.setProcessEnvironment(environment);
    keeper.setStandardOutputFile(QProcess::nullDevice());
    keeper.setStandardErrorFile(QProcess::nullDevice());
    if (!keeper.startDetached(&processId))
        throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("The browser could not be started"),
                           QStringLiteral("Browser"));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < options.startTimeoutMs) {
        if (connection.Open(link) == DevToolsConnection::OpenResult::Opened)
            return;
        if (!Alive(processId))
            break;
        QThread::msleep(20);
    }
    throw RuntimeError(RuntimeError::AutomationError, QStringLiteral("The browser did not come up"),
                       QStringLiteral("Browser"));
}

}
