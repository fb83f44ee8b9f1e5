#include "BrowserKeeper.h"

#include "BrowserSpawn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThread>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Chromium closes its whole DevTools pipe on a message of about 100 MiB or more, and leaves the
// browser running without it. A program's message, whole or still coming, may be no larger than
// this bound, well under that; so may what waits to go to a program that does not read.
constexpr qsizetype LargestMessage = 64 * 1024 * 1024;

// How long a browser that closed its pipe gets to end by itself before it is killed.
constexpr int BrowserEndMs = 3000;

// The kernel's word on who connected; a name or a file cannot be forged into it.
bool FromOwnUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == ::geteuid();
}

// A program that has closed its end while the keeper has not yet read that far.
bool HungUp(const QLocalSocket& socket)
{
    pollfd state{static_cast<int>(socket.socketDescriptor()), POLLRDHUP, 0};
    return ::poll(&state, 1, 0) == 1 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void Relay(QLocalSocket& to, QByteArray message)
{
    message.append('\0');
    to.write(message);
}

}

BrowserKeeper::BrowserKeeper(QString linkPath)
    : m_linkPath(std::move(linkPath))
{
}

BrowserKeeper::~BrowserKeeper()
{
    // The sockets close as they go, and must not call back into a keeper that is going.
    m_browser.disconnect(this);
    m_server.disconnect(this);
    if (m_program)
        m_program->disconnect(this);
}

bool BrowserKeeper::Start(const QString& program, const QStringList& arguments)
{
    const int descriptor = BrowserSpawn::Start(program, arguments, m_browserProcess);
    if (descriptor < 0 || !m_browser.setSocketDescriptor(descriptor))
        return false;
    connect(&m_browser, &QLocalSocket::readyRead, this, &BrowserKeeper::OnBrowserReadable);
    connect(&m_browser, &QLocalSocket::disconnected, this, &BrowserKeeper::OnBrowserGone);
    SendOwn(QStringLiteral("Browser.getVersion"));
    return true;
}

void BrowserKeeper::OnBrowserReadable()
{
    m_fromBrowser.Append(m_browser.readAll());
    while (auto message = m_fromBrowser.Next())
        OnBrowserMessage(std::move(*message));
    if (m_program)
        m_program->flush();
}

void BrowserKeeper::OnBrowserMessage(QByteArray message)
{
    if (!m_own.isEmpty() && TakeOwnReply(message))
        return;
    m_sessions.Observe(message);
    if (!m_program)
        return;
    // A program that has left that much unread has stopped reading; one large message alone is no sign of it.
    if (m_program->bytesToWrite() > LargestMessage) {
        DropProgram();
        return;
    }
    Relay(*m_program, std::move(message));
}

void BrowserKeeper::OnBrowserGone()
{
    // The link goes first, so a program that starts now finds no keeper and starts a browser.
    m_server.close();
    if (m_program)
        m_program->abort();
    if (m_waiting)
        m_waiting->abort();
    EndBrowser();
    QCoreApplication::quit();
}

void BrowserKeeper::EndBrowser()
{
    QElapsedTimer clock;
    clock.start();
    while (::waitpid(m_browserProcess, nullptr, WNOHANG) == 0) {
        if (clock.elapsed() > BrowserEndMs) {
            // Its helpers end once they see it gone.
            ::kill(m_browserProcess, SIGKILL);
            ::waitpid(m_browserProcess, nullptr, 0);
            return;
        }
        QThread::msleep(20);
    }
}

void BrowserKeeper::Listen()
{
    // The socket is the owner's alone from its creation on (its folder is as well). A file already
    // there belongs to a keeper started at the same time; that one keeps it.
    const mode_t previous = ::umask(0177);
    const bool listening = m_server.listen(m_linkPath);
    ::umask(previous);
    if (!listening) {
        QCoreApplication::exit(1);
        return;
    }
    connect(&m_server, &QLocalServer::newConnection, this, &BrowserKeeper::OnProgramArrived);
}

void BrowserKeeper::OnProgramArrived()
{
    while (QLocalSocket* arrived = m_server.nextPendingConnection()) {
        if (m_program && HungUp(*m_program))
            OnProgramLeft();
        if (!FromOwnUser(*arrived) || m_program || m_waiting) {
            arrived->abort();
            arrived->deleteLater();
        } else if (!m_own.isEmpty()) {
            m_waiting = arrived;
        } else {
            Serve(arrived);
        }
    }
}

void BrowserKeeper::Serve(QLocalSocket* program)
{
    if (program->state() != QLocalSocket::ConnectedState) {
        program->deleteLater();
        return;
    }
    m_program = program;
    m_fromProgram.Clear();
    connect(program, &QLocalSocket::readyRead, this, &BrowserKeeper::OnProgramReadable);
    connect(program, &QLocalSocket::disconnected, this, &BrowserKeeper::OnProgramLeft);
    // A program that waited may have sent its first commands already.
    OnProgramReadable();
}

void BrowserKeeper::OnProgramReadable()
{
    if (!m_program)
        return;
    m_fromProgram.Append(m_program->readAll());
    bool tooLarge = false;
    while (auto message = m_fromProgram.Next()) {
        tooLarge = message->size() > LargestMessage;
        if (tooLarge)
            break;
        Relay(m_browser, std::move(*message));
    }
    m_browser.flush();
    if (tooLarge || m_fromProgram.Unfinished() > LargestMessage)
        DropProgram();
}

void BrowserKeeper::OnProgramLeft()
{
    QLocalSocket* left = m_program;
    if (!left)
        return;
    m_program = nullptr;
    left->disconnect(this);
    left->deleteLater();
    // A message it left half sent is dropped, so the browser only ever reads whole ones.
    m_fromProgram.Clear();
    SendOwn(QStringLiteral("Target.setAutoAttach"), {{QStringLiteral("autoAttach"), false},
                                                     {QStringLiteral("waitForDebuggerOnStart"), false}});
    SendOwn(QStringLiteral("Target.setDiscoverTargets"), {{QStringLiteral("discover"), false}});
    ReleaseSessions();
}

void BrowserKeeper::DropProgram()
{
    const QPointer<QLocalSocket> dropped = m_program;
    OnProgramLeft();
    if (dropped)
        dropped->abort();
}

void BrowserKeeper::ReleaseSessions()
{
    for (const QString& session : m_sessions.Take())
        SendOwn(QStringLiteral("Target.detachFromTarget"), {{QStringLiteral("sessionId"), session}});
    m_browser.flush();
}

void BrowserKeeper::OnOwnRepliesDone()
{
    if (!m_server.isListening()) {
        Listen();
        return;
    }
    // A frame attached while its page's session was being released goes as well.
    if (!m_sessions.IsEmpty()) {
        ReleaseSessions();
        return;
    }
    if (QLocalSocket* waiting = m_waiting) {
        m_waiting = nullptr;
        Serve(waiting);
    }
}

void BrowserKeeper::SendOwn(const QString& method, const QJsonObject& params)
{
    const int id = m_nextOwnId--;
    m_own.insert(id);
    QJsonObject command{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        command.insert(QStringLiteral("params"), params);
    Relay(m_browser, QJsonDocument(command).toJson(QJsonDocument::Compact));
}

bool BrowserKeeper::TakeOwnReply(const QByteArray& message)
{
    const QJsonValue id = QJsonDocument::fromJson(message).object().value(QStringLiteral("id"));
    if (!id.isDouble() || !m_own.remove(id.toInt()))
        return false;
    if (m_own.isEmpty())
        OnOwnRepliesDone();
    return true;
}
