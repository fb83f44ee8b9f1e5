#pragma once

#include <QByteArray>
#include <QStringList>

// The DevTools sessions that programs have attached through the keeper, followed from the
// browser's attach and detach events, so the keeper can release those a program leaves behind.
class AttachedSessions {
public:
    // Takes note of a message from the browser; only attach and detach events count.
    void Observe(const QByteArray& message);
    [[nodiscard]] bool IsEmpty() const { return m_sessions.isEmpty(); }
    // The sessions still attached, latest first (a frame's session before its page's), forgotten here.
    [[nodiscard]] QStringList Take();

private:
    QStringList m_sessions;
};
