#pragma once

#include "AttachedSessions.h"
#include "NulFrameReader.h"

#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <sys/types.h>

// Holds the DevTools pipe of the browser it starts and relays its messages, unchanged, between
// the browser and one program at a time. Programs reach it through a local socket that only the
// user's own processes may open; any other user is refused. A program that leaves takes its
// sessions with it, as when a DevTools client closes its socket, so no page is left waiting for
// a program that has gone. A program that sends more than the browser takes in one message, or
// does not read what it is sent, is dropped, so no program can break the browser's pipe. The keeper
// ends when the browser ends or closes its pipe, and ends a browser that closed its pipe.
class BrowserKeeper : public QObject {
    Q_OBJECT
public:
    explicit BrowserKeeper(QString linkPath);
    ~BrowserKeeper() override;

    // Starts the browser on the pipe; False when it cannot. The link opens once the browser has
    // answered, so a program never waits on a browser that is still starting.
    [[nodiscard]] bool Start(const QString& program, const QStringList& arguments);

private:
    void OnBrowserReadable();
    void OnBrowserMessage(QByteArray message);
    void OnBrowserGone();
    void Listen();
    void OnProgramArrived();
    void Serve(QLocalSocket* program);
    void OnProgramReadable();
    void OnProgramLeft();
    // Ends the program's connection, as when it leaves.
    void DropProgram();
    // Gives the browser a moment to end by itself, then kills it.
    void EndBrowser();
    void ReleaseSessions();
    void OnOwnRepliesDone();
    // Commands of the keeper itself: negative ids, which a program never uses, and replies that
    // reach no program.
    void SendOwn(const QString& method, const QJsonObject& params = {});
    [[nodiscard]] bool TakeOwnReply(const QByteArray& message);

    QString m_linkPath;
    pid_t m_browserProcess = -1;
    QLocalSocket m_browser;
    QLocalServer m_server;
    // The program served, and one that came while the last one's sessions were being released.
    QPointer<QLocalSocket> m_program;
    QPointer<QLocalSocket> m_waiting;
    NulFrameReader m_fromBrowser;
    NulFrameReader m_fromProgram;
    AttachedSessions m_sessions;
    QSet<int> m_own;
    int m_nextOwnId = -1;
};
