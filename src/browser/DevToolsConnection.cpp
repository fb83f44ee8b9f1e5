#include "DevToolsConnection.h"

#include "RuntimeError.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTimer>
#include <sys/socket.h>

namespace {

// A local socket answers at once; the bound only guards against a keeper that hangs.
constexpr int LinkTimeoutMs = 3000;
// How often a wait that can be interrupted asks whether it is, when no message comes.
constexpr int InterruptPollMs = 50;

const QString NoAnswer = QStringLiteral("The browser did not answer in time");

// The method's name becomes the error's source, so the program can tell which command failed.
RuntimeError CallFailed(const QString& method, const QString& reason)
{
    return RuntimeError(RuntimeError::AutomationError, reason, method);
}

}

DevToolsConnection::DevToolsConnection(int callTimeoutMs)
    : m_callTimeoutMs(callTimeoutMs)
{
    connect(&m_socket, &QLocalSocket::readyRead, this, &DevToolsConnection::OnReadable);
    connect(&m_socket, &QLocalSocket::disconnected, this, &DevToolsConnection::OnDisconnected);
}

DevToolsConnection::~DevToolsConnection()
{
    // Cut off first, because abort can emit disconnected, and OnDisconnected would then emit Lost
    // from a half-destroyed object.
    m_socket.disconnect(this);
    m_socket.abort();
}

DevToolsConnection::OpenResult DevToolsConnection::Open(const QString& linkPath)
{
    // One object can be opened again after a failed try or a lost link, so the lost mark and the
    // bytes left from the earlier link are cleared.
    m_lost = false;
    m_frames.Clear();
    m_socket.connectToServer(linkPath);
    if (m_socket.waitForConnected(LinkTimeoutMs))
        return OpenResult::Opened;
    // Read before abort, which may change the socket's error.
    const QLocalSocket::LocalSocketError error = m_socket.error();
    m_socket.abort();
    if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError)
        return OpenResult::NobodyListens;
    return OpenResult::Failed;
}

bool DevToolsConnection::IsOpen() const
{
    return !m_lost && m_socket.state() == QLocalSocket::ConnectedState;
}

qint64 DevToolsConnection::PeerProcess() const
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(static_cast<int>(m_socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return 0;
    return peer.pid;
}

std::shared_ptr<DevToolsConnection::Pending> DevToolsConnection::Send(const QString& method,
                                                                     const QJsonObject& params,
                                                                     const QString& sessionId,
                                                                     std::function<void(const QJsonObject&)> onReply)
{
    auto pending = std::make_shared<Pending>();
    pending->id = m_nextId++;
    pending->sessionId = sessionId;
    pending->onReply = std::move(onReply);
    m_pending.emplace(pending->id, pending);
    QJsonObject message{{QStringLiteral("id"), pending->id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        message.insert(QStringLiteral("params"), params);
    if (!sessionId.isEmpty())
        message.insert(QStringLiteral("sessionId"), sessionId);
    QByteArray frame = QJsonDocument(message).toJson(QJsonDocument::Compact);
    frame.append('\0');
    m_socket.write(frame);
    // Out at once, not at the next turn of the event loop. A keeper that has gone is met here
    // (a broken pipe), and the command fails at once instead of waiting out its bound.
    m_socket.flush();
    if (m_socket.state() != QLocalSocket::ConnectedState)
        OnDisconnected();
    return pending;
}

QJsonObject DevToolsConnection::Call(const QString& method, const QJsonObject& params, const QString& sessionId,
                                     int timeoutMs)
{
    if (!IsOpen())
        throw CallFailed(method, QStringLiteral("The browser is not connected"));
    return *Wait(Send(method, params, sessionId), method, {}, timeoutMs);
}

std::optional<QJsonObject> DevToolsConnection::CallUntil(const QString& method, const QJsonObject& params,
                                                         const QString& sessionId,
                                                         const std::function<bool()>& interrupted, int timeoutMs)
{
    if (!IsOpen())
        throw CallFailed(method, QStringLiteral("The browser is not connected"));
    return Wait(Send(method, params, sessionId), method, interrupted, timeoutMs);
}

bool DevToolsConnection::TimedOut(const RuntimeError& error)
{
    return error.Number() == RuntimeError::AutomationError && error.Description() == NoAnswer;
}

void DevToolsConnection::Post(const QString& method, const QJsonObject& params, const QString& sessionId,
                              std::function<void(const QJsonObject&)> onReply)
{
    if (!IsOpen())
        return;
    Send(method, params, sessionId, std::move(onReply));
}

std::optional<QJsonObject> DevToolsConnection::Wait(const std::shared_ptr<Pending>& call, const QString& method,
                                                    const std::function<bool()>& interrupted, int timeoutMs)
{
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(timeoutMs > 0 ? timeoutMs : m_callTimeoutMs);

    call->loop = &loop;
    // However the wait ends, the call leaves the list: a reply that comes later is dropped.
    const auto forget = qScopeGuard([&] {
        call->loop = nullptr;
        m_pending.erase(call->id);
    });
    bool gaveUp = false;
    std::function<void()> previous = m_onMessage;
    // A page that does not answer sends nothing at all: the question is asked on a timer as well.
    QTimer poll;
    const auto check = [&] {
        if (!gaveUp && interrupted()) {
            gaveUp = true;
            loop.quit();
        }
    };
    if (interrupted) {
        m_onMessage = [&] {
            check();
            if (previous)
                previous();
        };
        connect(&poll, &QTimer::timeout, &loop, check);
        poll.start(InterruptPollMs);
    }
    if (!call->done && !(interrupted && interrupted()))
        RunNested(loop);
    else if (!call->done)
        gaveUp = true;
    if (interrupted)
        m_onMessage = previous;

    if (!call->done) {
        if (gaveUp)
            return std::nullopt;
        throw CallFailed(method, NoAnswer);
    }
    if (!call->error.isEmpty())
        throw CallFailed(method, call->error);
    return call->result;
}

void DevToolsConnection::RunNested(QEventLoop& loop)
{
    ++m_depth;
    // The user's input runs too, as in every wait of the program; what a step must not re-enter it
    // disables while it runs.
    loop.exec(m_inputHolds > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    if (--m_depth == 0)
        emit Settled();
}

// Counts as a wait as well, so a drain outside any call emits Settled even when nothing had
// arrived.
void DevToolsConnection::Drain()
{
    ++m_depth;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (--m_depth == 0)
        emit Settled();
}

bool DevToolsConnection::WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A lost link ends the wait early, since no message could come to fulfil the condition.
    connect(this, &DevToolsConnection::Lost, &loop, &QEventLoop::quit);
    bound.start(timeoutMs);
    std::function<void()> previous = m_onMessage;
    m_onMessage = [&] {
        if (condition())
            loop.quit();
        if (previous)
            previous();
    };
    RunNested(loop);
    m_onMessage = previous;
    // Asked once more, so a condition that came true just as the loop ended still counts.
    return condition();
}

// Only marks the entry and asks its loop to end; Wait removes the entry once it runs again. An
// empty error means success.
void DevToolsConnection::Finish(Pending& pending, QString error)
{
    pending.done = true;
    pending.error = std::move(error);
    if (pending.loop)
        pending.loop->quit();
}

void DevToolsConnection::OnReadable()
{
    m_frames.Append(m_socket.readAll());
    // One read can bring several messages, so frames are taken until none is left.
    while (const auto frame = m_frames.Next())
        OnMessage(*frame);
}

void DevToolsConnection::OnMessage(const QByteArray& text)
{
    const QJsonObject message = QJsonDocument::fromJson(text).object();
    const auto idValue = message.value(QStringLiteral("id"));
    if (idValue.isUndefined()) {
        emit EventReceived(message.value(QStringLiteral("sessionId")).toString(),
                           message.value(QStringLiteral("method")).toString(),
                           message.value(QStringLiteral("params")).toObject());
    } else if (const auto found = m_pending.find(idValue.toInt()); found != m_pending.end()) {
        // Out of the list before anything runs: a handler may send, wait or lose the link.
        const std::shared_ptr<Pending> call = std::move(found->second);
        m_pending.erase(found);
        QString reason;
        if (message.contains(QStringLiteral("error")))
            reason = message.value(QStringLiteral("error")).toObject().value(QStringLiteral("message"))
                         .toString(QStringLiteral("DevTools error"));
        call->result = message.value(QStringLiteral("result")).toObject();
        Finish(*call, reason);
        if (call->onReply)
            call->onReply(reason.isEmpty() ? call->result : QJsonObject());
    }
    if (m_onMessage)
        m_onMessage();
}

void DevToolsConnection::FailSession(const QString& sessionId, const QString& reason)
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->second->sessionId != sessionId) {
            ++it;
            continue;
        }
        Finish(*it->second, reason);
        it = m_pending.erase(it);
    }
}

void DevToolsConnection::OnDisconnected()
{
    if (m_lost)
        return;
    m_lost = true;
    // Every call fails at once; a command only posted is dropped with the link.
    const auto lost = std::exchange(m_pending, {});
    for (const auto& [id, call] : lost)
        Finish(*call, QStringLiteral("The browser connection was lost"));
    emit Lost();
}
