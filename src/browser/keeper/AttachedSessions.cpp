/*
 * Keeps the ids of attached sessions in order of arrival, adding and removing them as raw browser
 * messages pass through, until a take hands them over and leaves the list empty.
 */
#include "AttachedSessions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

const QByteArray Attached = QByteArrayLiteral("Target.attachedToTarget");
const QByteArray Detached = QByteArrayLiteral("Target.detachedFromTarget");

}

void AttachedSessions::Observe(const QByteArray& message)
{
    // Every message passes here: only the few that can be these events are parsed.
    if (!message.contains(Attached) && !message.contains(Detached))
        return;
    // The names may also occur inside another message's payload, so the parsed method decides.
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    const QByteArray method = object.value(QStringLiteral("method")).toString().toUtf8();
    const QString session = object.value(QStringLiteral("params")).toObject().value(QStringLiteral("sessionId")).toString();
    if (session.isEmpty())
        return;
    if (method == Attached && !m_sessions.contains(session))
        m_sessions.append(session);
    else if (method == Detached)
        m_sessions.removeAll(session);
}

QStringList AttachedSessions::Take()
{
    // After A and then B attach, the result is B, A.
    QStringList sessions = std::exchange(m_sessions, {});
    std::reverse(sessions.begin(), sessions.end());
    return sessions;
}
