#pragma once

#include "BrowserOptions.h"
#include "WindowEntry.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BrowserWindow;
class DevToolsConnection;

// One running Chromium and the one link the program holds to it, through the browser's keeper.
// Every window of that browser is driven through here: the layer attaches a flat session to every
// page and every frame of another process as soon as it appears (paused until its page, script
// and lifecycle events are on), keeps their load state from the events, and fails every pending
// call at once when the link is lost.
//
// Events reach the program only while it lets window messages run (Runtime::DoEvents or the
// main loop), never nested inside a call of the layer.
class Browser : public QObject, public std::enable_shared_from_this<Browser> {
    Q_OBJECT
public:
    ~Browser() override;

    // The browser of the options' profile: the open connection when there is one, else one
    // attached to a browser still running on that profile through its keeper, else a newly
    // started (detached) browser. Raises a RuntimeError when none can be started or reached, or
    // when another program drives the browser now.
    [[nodiscard]] static std::shared_ptr<Browser> Connect(const BrowserOptions& options);

    // A new browser window on an empty page; the first of a browser started here is the window the browser
    // opened on its empty first page, while that page is still empty.
    [[nodiscard]] std::unique_ptr<BrowserWindow> NewWindow();

    // Every open page with its address, in the browser's own order.
    [[nodiscard]] std::vector<WindowEntry> Windows();

    // Drives the open page of the entry; raises a RuntimeError when it has gone.
    [[nodiscard]] std::unique_ptr<BrowserWindow> Bind(const WindowEntry& entry);

    [[nodiscard]] bool IsConnected() const;
    [[nodiscard]] const BrowserOptions& Options() const { return m_options; }
    // The process id of the browser's keeper when this program started it, else 0. The keeper
    // leads the process group of the browser and all its helpers.
    [[nodiscard]] qint64 ProcessId() const { return m_processId; }

    // Internal to the layer: the connection and the delivery of events to the program.
    [[nodiscard]] DevToolsConnection& Connection() { return *m_connection; }
    // Queues an event for the program; it runs at the program's next turn of the event loop.
    void Deliver(std::function<void()> event);
    // Changes whenever the program may see the pages changed: an action of the program on a page,
    // or the program letting events run. Batched reads are valid for one value only.
    [[nodiscard]] quint64 PageGeneration() const { return m_generation; }
    void PageChanged() { ++m_generation; }

private:
    Browser(const BrowserOptions& options, std::unique_ptr<DevToolsConnection> connection, qint64 processId);
    class Private;
    friend class Private;

    BrowserOptions m_options;
    std::unique_ptr<DevToolsConnection> m_connection;
    qint64 m_processId = 0;
    quint64 m_generation = 1;
    // The empty first page of a browser started here, until the program's first window takes it.
    std::optional<WindowEntry> m_startPage;
    std::unique_ptr<Private> d;
};
