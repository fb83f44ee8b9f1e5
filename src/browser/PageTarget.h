#pragma once

#include "BrowserFrame.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class Browser;
class DocumentContext;

// One attached target: a page (a browser window's tab) or a frame that runs in another process.
// It keeps, from the target's own events, which of its frames are loading, each frame's address
// and load state, the script context of each frame's document and an open message box. A page
// also answers for the frame targets under it, so its busy state covers every frame it shows.
class PageTarget : public QObject {
    Q_OBJECT
public:
    PageTarget(Browser& browser, QString targetId, QString sessionId, std::shared_ptr<PageTarget> root);

    [[nodiscard]] const QString& TargetId() const { return m_targetId; }
    [[nodiscard]] const QString& SessionId() const { return m_sessionId; }
    [[nodiscard]] bool IsPage() const { return !m_root; }
    [[nodiscard]] bool IsClosed() const { return m_closed; }
    // True once the browser has answered the set-up of the session: the states it tells again
    // on attaching (frames, loads, scripts) are all in.
    [[nodiscard]] bool IsReady() const { return m_ready; }
    void SetReady() { m_ready = true; }
    // The page this target belongs to (itself for a page).
    [[nodiscard]] PageTarget& Root() { return m_root ? *m_root : *this; }

    // One event of this target's session.
    void HandleEvent(const QString& method, const QJsonObject& params);
    // The frames as the browser reported them when the session was attached.
    void TakeFrameTree(const QJsonObject& tree);
    void AddChild(const std::shared_ptr<PageTarget>& child);
    // The target went: every handle of its documents fails from now on.
    void MarkClosed();

    // True while a frame of the page, or of a frame target under it, loads.
    [[nodiscard]] bool Busy() const;
    // The old browser's ready state of the top-level document.
    [[nodiscard]] int ReadyState() const;
    [[nodiscard]] QString MainFrameUrl() const;
    // The script context of the top-level document; 0 while there is none.
    [[nodiscard]] int MainContextId() const;
    // Marks the top-level frame busy at once, for a load the program starts, until that load
    // has replaced the document or ended; loaderId is the browser's answer to the request
    // (empty when no new document comes).
    void MarkLoading();
    void LoadRequested(const QString& loaderId);

    // A call into the page went unanswered: its own script holds it. Until the page answers
    // again (it is asked once in the background) or shows another document, no call is sent.
    [[nodiscard]] bool IsHung() const { return m_hung; }
    void MarkHung();
    // The top-level frame is on its way to another document: the browser holds every call into
    // the page until that load commits or ends.
    [[nodiscard]] bool Replacing() const;

    // The session whose message box is open, empty when none is; for a page, of any of its targets.
    [[nodiscard]] QString DialogSession() const;
    void DialogClosed();

    // A document handle of this target, so it can be failed when its document goes.
    void Track(const std::shared_ptr<DocumentContext>& context);

signals:
    // A frame's document stopped loading (raised on the page, for its frame targets too).
    void DocumentComplete(const BrowserFrame& frame, QString& url);
    // The page closed or the browser was lost.
    void Closed();
    // A call into the page went unanswered (see IsHung).
    void Hung();

private:
    struct Frame {
        QString parentId;
        QString url;
        bool loading = false;
        int readyState = 0;
        // The load of the document shown, and of one asked for that has not replaced it yet
        // ("*" until the browser names it). Events of other loads are late ones of an old document.
        QString documentLoader;
        QString pendingLoader;
        uint32_t pendingSince = 0;
        bool startedSincePending = false;

        void Expect(const QString& loader);
        // A load asked for that the browser has not started (and may never start: the page
        // stopped it) counts for a short while only.
        [[nodiscard]] bool Pending() const;
        [[nodiscard]] bool Busy() const { return loading || Pending(); }
    };

    void FrameStopped(const QString& frameId);
    // A load of the frame is asked for or has begun; for the top-level frame the page's document is left.
    void Expect(const QString& frameId, const QString& loader);
    void DocumentChanged(const QString& frameId, Frame& frame, const QString& loader);
    void Lifecycle(const QJsonObject& params);
    void ContextGone(int contextId);
    void RaiseComplete(const QString& frameId, const QString& url, bool topLevel);
    [[nodiscard]] bool AnyFrameLoading() const;

    Browser& m_browser;
    QString m_targetId;
    QString m_sessionId;
    std::shared_ptr<PageTarget> m_root;
    std::vector<std::weak_ptr<PageTarget>> m_children;
    QHash<QString, Frame> m_frames;
    // Frame id to the script context of its document, and back.
    QHash<QString, int> m_contexts;
    QHash<int, QString> m_contextFrames;
    std::vector<std::weak_ptr<DocumentContext>> m_documents;
    bool m_dialogOpen = false;
    bool m_closed = false;
    bool m_ready = false;
    bool m_hung = false;
    // Changes whenever the page's top-level document is left, so a completion heard of later can
    // tell whether its page is still the one shown.
    quint64 m_documentSerial = 0;
};
