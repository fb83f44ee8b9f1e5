#include "ChromiumLauncher.h"

#include "RuntimeError.h"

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

const QString PortFileName = QStringLiteral("DevToolsActivePort");

QString Program(const BrowserOptions& options)
{
    if (!options.browserPath.isEmpty())
        return options.browserPath;
    const QString found = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    return found.isEmpty() ? QStringLiteral("/usr/bin/chromium") : found;
}

bool Alive(qint64 processId)
{
    return processId > 0 && ::kill(static_cast<pid_t>(processId), 0) == 0;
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

std::optional<QUrl> AnnouncedEndpoint(const QString& profileFolder)
{
    QFile file(profileFolder + QLatin1Char('/') + PortFileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The first line is the port, the second the browser's own socket path.
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 2)
        return std::nullopt;
    bool numeric = false;
    const int port = lines.at(0).trimmed().toInt(&numeric);
    const QByteArray path = lines.at(1).trimmed();
    if (!numeric || port <= 0 || port > 65535 || !path.startsWith("/devtools/browser/"))
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setPath(QString::fromLatin1(path));
    return url;
}

QStringList Arguments(const BrowserOptions& options)
{
    QStringList arguments{
        QStringLiteral("--user-data-dir=") + options.ProfileFolder(),
        QStringLiteral("--remote-debugging-port=0"),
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
    // The first tab opens nothing from outside; the program opens its own windows.
    arguments << QStringLiteral("about:blank");
    return arguments;
}

QUrl Start(const BrowserOptions& options, qint64& processId)
{
    const QString profile = options.ProfileFolder();
    PrepareProfile(profile);
    // An announcement left by a browser that has ended must not be read as the new one's.
    QFile::remove(profile + QLatin1Char('/') + PortFileName);
    processId = 0;
    // The browser's own diagnostics are not the program's; they go nowhere.
    QProcess browser;
    browser.setProgram(Program(options));
    browser.setArguments(Arguments(options));
    browser.setWorkingDirectory(profile);
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setStandardErrorFile(QProcess::nullDevice());
    if (!browser.startDetached(&processId))
        throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("The browser could not be started"),
                           QStringLiteral("Browser"));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < options.startTimeoutMs) {
        if (const auto endpoint = AnnouncedEndpoint(profile))
            return *endpoint;
        if (!Alive(processId))
            break;
        QThread::msleep(20);
    }
    throw RuntimeError(RuntimeError::AutomationError, QStringLiteral("The browser did not open its DevTools port"),
                       QStringLiteral("Browser"));
}

}
