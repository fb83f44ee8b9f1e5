#pragma once

#include "BrowserFrame.h"
#include "HtmlDocument.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class Browser;
class DevToolsConnection;
class PageTarget;
struct CallLimits;

// One bound browser window: what the program asks of the old browser automation object.
// Every member raises a RuntimeError when the window is closed, the browser is gone or the
// browser does not answer within the call bound. Releasing the object only unbinds the window;
// it stays open.
//
// The bound is the link's own until the driver sets its own; a page found hung is not asked again
// (see PageTarget::IsHung), and after Stop no call into the page is made or waited for.
class BrowserWindow : public QObject {
    Q_OBJECT
public:
    BrowserWindow(std::shared_ptr<Browser> browser, std::shared_ptr<PageTarget> target);
    ~BrowserWindow() override;

    // Starts loading the address and returns at once; the window is busy from here on.
    void Navigate(const QString& url);

    // True while the window or any of its frames (those of other processes included) loads.
    [[nodiscard]] bool Busy();
    // 4 once the top-level frame has stopped loading and its document is complete;
    // 3 interactive, 1 loading, 0 nothing loaded yet.
    [[nodiscard]] int32_t ReadyState();

    // The top-level document shown now, read afresh at every call; the one before stays until a
    // new one commits.
    [[nodiscard]] HtmlDocument Document();
    // The shown page's title.
    [[nodiscard]] QString LocationName();
    // The shown page's address.
    [[nodiscard]] QString LocationURL();

    // Placement in screen pixels; the window is made normal (not maximised) first.
    void SetLeft(int32_t value);
    void SetTop(int32_t value);
    void SetWidth(int32_t value);
    void SetHeight(int32_t value);
    // Shows and raises the window, or minimises it.
    void SetVisible(bool visible);
    // The browser's number for the window.
    [[nodiscard]] int32_t WindowHandle();

    // True while the window shows a message box of the page (alert, confirm, prompt, leave page).
    [[nodiscard]] bool DialogOpen();
    // Presses OK on the window's open message box; False when none is open.
    bool AcceptDialog();

    // Closes the window.
    void Close();

    // The bound of every call of this window and of its documents; 0 is the link's own.
    void SetCallTimeout(int milliseconds);
    // Ends every wait for a call into the page at once, and fails every later one, for good.
    void Stop();
    // A call into the page went unanswered and the page has not answered since.
    [[nodiscard]] bool Hung() const;
    // The window is on its way to another page; the browser lets no call reach the page shown
    // until that one commits or its load ends, so calls fail at once meanwhile.
    [[nodiscard]] bool Replacing() const;
    // False once the window was closed or the browser lost.
    [[nodiscard]] bool IsOpen() const;

signals:
    // A frame's document stopped loading; the top-level document completes last.
    void DocumentComplete(const BrowserFrame& frame, QString& url);
    // The window is closing (closed by the user, by the program, or the browser was lost).
    void OnQuit();
    // A call into the page went unanswered within the bound.
    void PageHung();

private:
    // The connection, while the window is open; raises error 440 when it is not.
    DevToolsConnection& OpenConnection();
    // A call of the browser about this window, within the window's bound.
    QJsonObject Call(const QString& method, const QJsonObject& params, const QString& sessionId = {});
    void SetWindowBounds(const QJsonObject& bounds);
    void SetBounds(const char* key, int32_t value);

    std::shared_ptr<Browser> m_browser;
    std::shared_ptr<PageTarget> m_target;
    std::shared_ptr<CallLimits> m_limits;
};
