#pragma once

#include "NulFrameReader.h"

#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QEventLoop;
class RuntimeError;

// The one link to a browser: a local socket to the browser's keeper, which relays the messages of
// the browser's DevTools pipe, each ended by a NUL byte. Commands carry the flat session they are
// for; replies are matched by id. A call waits in a nested event loop until its reply, its bound,
// or the loss of the link, which fails every pending call at once. The window's input goes on
// meanwhile, so the user can still stop the program or close its window during a long wait.
class DevToolsConnection : public QObject {
    Q_OBJECT
public:
    explicit DevToolsConnection(int callTimeoutMs);
    ~DevToolsConnection() override;

    enum class OpenResult {
        Opened,
        // No keeper listens there: no socket file, or one left by a keeper that has ended.
        NobodyListens,
        Failed,
    };
    // Connects to the keeper's socket.
    [[nodiscard]] OpenResult Open(const QString& linkPath);
    [[nodiscard]] bool IsOpen() const;
    // The process that listens on the other end (the keeper), as the kernel tells it; 0 when not open.
    [[nodiscard]] qint64 PeerProcess() const;

    // Sends the command and waits for its result; an error reply, the bound, a lost link or a
    // failed session raise a RuntimeError (440). The bound is the link's own unless one is given.
    QJsonObject Call(const QString& method, const QJsonObject& params = {}, const QString& sessionId = {},
                     int timeoutMs = 0);
    // As Call, but gives up waiting (returning nothing, the reply then dropped) as soon as
    // interrupted() holds; it is asked after every message that arrives and every few milliseconds.
    std::optional<QJsonObject> CallUntil(const QString& method, const QJsonObject& params, const QString& sessionId,
                                         const std::function<bool()>& interrupted, int timeoutMs = 0);
    // True for the error of a call whose bound passed without an answer.
    [[nodiscard]] static bool TimedOut(const RuntimeError& error);
    // Sends the command without waiting; the handler, if any, gets the result (empty on error).
    void Post(const QString& method, const QJsonObject& params = {}, const QString& sessionId = {},
              std::function<void(const QJsonObject&)> onReply = {});

    // Takes in the messages that have arrived, without waiting for more.
    void Drain();
    // Lets messages arrive until the condition holds (True) or the bound passes (False).
    bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

    // Fails the pending calls of a session that has gone.
    void FailSession(const QString& sessionId, const QString& reason);

    // How many calls are waiting now, nested in one another.
    [[nodiscard]] int Depth() const { return m_depth; }
    // While held (it counts), waits let no user input through: a handler of the browser's events must
    // not have a step of the user's begin inside it.
    void HoldUserInput(bool held) { m_inputHolds += held ? 1 : -1; }

signals:
    // A DevTools event; sessionId is empty for the browser's own events.
    void EventReceived(const QString& sessionId, const QString& method, const QJsonObject& params);
    // The link was lost or closed.
    void Lost();
    // The outermost wait has ended: the program runs again.
    void Settled();

private:
    // A command on its way. The list of pending commands and the one who waits for the reply share
    // it, so a wait holds its own state however the list is emptied meanwhile (a lost link, a
    // closed session, a reply handled by a nested wait).
    struct Pending {
        int id = 0;
        QString sessionId;
        std::function<void(const QJsonObject&)> onReply;
        bool done = false;
        QJsonObject result;
        QString error;
        QEventLoop* loop = nullptr;
    };

    // Writes the command and lists it as pending; a link found lost on the way has already failed it.
    std::shared_ptr<Pending> Send(const QString& method, const QJsonObject& params, const QString& sessionId,
                                  std::function<void(const QJsonObject&)> onReply = {});
    std::optional<QJsonObject> Wait(const std::shared_ptr<Pending>& call, const QString& method,
                                    const std::function<bool()>& interrupted, int timeoutMs);
    void OnReadable();
    void OnMessage(const QByteArray& text);
    void OnDisconnected();
    static void Finish(Pending& pending, QString error);
    // Runs the loop nested, counting the depth.
    void RunNested(QEventLoop& loop);

    QLocalSocket m_socket;
    NulFrameReader m_frames;
    int m_callTimeoutMs;
    int m_nextId = 1;
    int m_depth = 0;
    int m_inputHolds = 0;
    bool m_lost = false;
    std::map<int, std::shared_ptr<Pending>> m_pending;
    // Set while a CallUntil waits, so every arriving message can end its wait.
    std::function<void()> m_onMessage;
};
