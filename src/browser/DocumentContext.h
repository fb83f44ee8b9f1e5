#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

class Browser;
class PageTarget;
struct CallLimits;

// One view of a page document: the document's script context and the object group that holds
// every remote object handed out through it. The group is released when the last handle goes
// (RAII) and is dropped by the browser itself when the document goes; from then on calls fail
// cleanly with error 440 instead of reaching another document.
class DocumentContext {
public:
    DocumentContext(std::shared_ptr<Browser> browser, std::shared_ptr<PageTarget> target, int contextId,
                    std::shared_ptr<const CallLimits> limits);
    ~DocumentContext();
    DocumentContext(const DocumentContext&) = delete;
    DocumentContext& operator=(const DocumentContext&) = delete;

    [[nodiscard]] bool IsAlive() const { return m_alive; }
    // The document went (its frame loaded another page or closed).
    void MarkGone() { m_alive = false; }
    [[nodiscard]] int ContextId() const { return m_contextId; }
    [[nodiscard]] Browser& Owner() const { return *m_browser; }

    // How a call comes back: a remote object (handles for objects), a plain JSON value, or
    // posted: the wait ends as soon as the page opens a message box (the result is then empty).
    enum class Reply { Object, Value, Posted };

    // Runs a function of the page agent on the remote object (empty: in the document's context)
    // with the arguments as JSON values; returns the result's remote object. A page that does not
    // answer within the window's bound is marked hung, and no call is sent to a hung page or to one
    // whose next document is on its way (the browser would hold it): both fail at once.
    QJsonObject Call(const QString& objectId, const QString& function, const QJsonArray& arguments,
                     Reply reply = Reply::Object) const;

    // The plain value of a result (a text, number, Boolean or null).
    [[nodiscard]] static QJsonValue ValueOf(const QJsonObject& remoteObject);

private:
    [[nodiscard]] QJsonObject Params(const QString& objectId, const QString& function,
                                     const QJsonArray& arguments, Reply reply) const;
    void Check() const;

    std::shared_ptr<Browser> m_browser;
    std::shared_ptr<PageTarget> m_target;
    std::shared_ptr<const CallLimits> m_limits;
    int m_contextId;
    QString m_group;
    bool m_alive = true;
};
