#include "DocumentContext.h"

#include "Browser.h"
#include "CallLimits.h"
#include "DevToolsConnection.h"
#include "PageTarget.h"
#include "RuntimeError.h"

namespace {

RuntimeError DocumentGone()
{
    return RuntimeError(RuntimeError::AutomationError, QStringLiteral("The document is no longer shown"),
                        QStringLiteral("Browser"));
}

RuntimeError Unreadable(const char* why)
{
    return RuntimeError(RuntimeError::AutomationError, QLatin1String(why), QStringLiteral("Browser"));
}

// The page agent throws errors whose message is a run-time error number.
RuntimeError PageError(const QJsonObject& details)
{
    const QJsonObject exception = details.value(QStringLiteral("exception")).toObject();
    // A thrown value without a description falls back to the general text of the exception
    // details.
    const QString description = exception.value(QStringLiteral("description")).toString(
        details.value(QStringLiteral("text")).toString());
    // An Error's description starts with its name and message and goes on with the stack, so
    // "Error: 438" followed by stack lines still matches here.
    if (description.startsWith(QLatin1String("Error: 438")))
        return RuntimeError(RuntimeError::NotSupported, {}, QStringLiteral("Browser"));
    if (description.startsWith(QLatin1String("Error: 91")))
        return RuntimeError(RuntimeError::ObjectVariableNotSet, {}, QStringLiteral("Browser"));
    // The first line alone is kept, which drops the stack from the message.
    return RuntimeError(RuntimeError::AutomationError, description.section(QLatin1Char('\n'), 0, 0),
                        QStringLiteral("Browser"));
}

}

DocumentContext::DocumentContext(std::shared_ptr<Browser> browser, std::shared_ptr<PageTarget> target, int contextId,
                                 std::shared_ptr<const CallLimits> limits)
    : m_browser(std::move(browser))
    , m_target(std::move(target))
    , m_limits(std::move(limits))
    , m_contextId(contextId)
{
    static quint64 groups = 0;
    m_group = QStringLiteral("quilmo-") + QString::number(++groups);
}

DocumentContext::~DocumentContext()
{
    // Nothing is sent when the document or its target is gone, since there is no group left to
    // release.
    if (m_alive && !m_target->IsClosed())
        m_browser->Connection().Post(QStringLiteral("Runtime.releaseObjectGroup"),
                                     {{QStringLiteral("objectGroup"), m_group}}, m_target->SessionId());
}

void DocumentContext::Check() const
{
    if (!m_alive || m_target->IsClosed())
        throw DocumentGone();
    if (m_limits->stopped)
        throw Unreadable("The program stopped driving the window");
    if (m_target->Root().IsHung())
        throw Unreadable("The page does not answer");
    if (m_target->Root().Replacing())
        throw Unreadable("The page is being replaced");
}

QJsonObject DocumentContext::Params(const QString& objectId, const QString& function,
                                    const QJsonArray& arguments, Reply reply) const
{
    // The protocol wants each argument wrapped in an object: [7, "a"] becomes [{"value": 7},
    // {"value": "a"}].
    QJsonArray callArguments;
    for (const QJsonValue& argument : arguments)
        callArguments.append(QJsonObject{{QStringLiteral("value"), argument}});
    QJsonObject params{
        {QStringLiteral("functionDeclaration"), function},
        {QStringLiteral("arguments"), callArguments},
        {QStringLiteral("objectGroup"), m_group},
        {QStringLiteral("awaitPromise"), false},
        {QStringLiteral("returnByValue"), reply == Reply::Value},
    };
    // A call names either a context or an object. With an object, the function runs with that
    // object as its "this".
    if (objectId.isEmpty())
        params.insert(QStringLiteral("executionContextId"), m_contextId);
    else
        params.insert(QStringLiteral("objectId"), objectId);
    return params;
}

QJsonObject DocumentContext::Call(const QString& objectId, const QString& function, const QJsonArray& arguments,
                                  Reply reply) const
{
    Check();
    DevToolsConnection& connection = m_browser->Connection();
    const QString method = QStringLiteral("Runtime.callFunctionOn");
    const QJsonObject params = Params(objectId, function, arguments, reply);
    PageTarget& page = m_target->Root();
    const CallLimits& limits = *m_limits;
    const bool posted = reply == Reply::Posted;
    QJsonObject answer;
    try {
        const auto result = connection.CallUntil(
            method, params, m_target->SessionId(),
            [&] { return limits.stopped || (posted && !page.DialogSession().isEmpty()); }, limits.timeoutMs);
        if (!result && limits.stopped)
            throw Unreadable("The program stopped driving the window");
        if (!result)
            return {};
        answer = *result;
    } catch (const RuntimeError& error) {
        if (DevToolsConnection::TimedOut(error) && !page.IsClosed())
            page.MarkHung();
        // A document that went while the call ran is reported as gone, not as a browser fault.
        if (!m_alive || m_target->IsClosed())
            throw DocumentGone();
        throw;
    }
    if (answer.contains(QStringLiteral("exceptionDetails")))
        throw PageError(answer.value(QStringLiteral("exceptionDetails")).toObject());
    return answer.value(QStringLiteral("result")).toObject();
}

QJsonValue DocumentContext::ValueOf(const QJsonObject& remoteObject)
{
    if (remoteObject.value(QStringLiteral("subtype")).toString() == QLatin1String("null"))
        return QJsonValue::Null;
    // A missing value comes out as undefined, which toString() turns into an empty text.
    return remoteObject.value(QStringLiteral("value"));
}
