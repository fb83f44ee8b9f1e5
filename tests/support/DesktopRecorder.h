#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the desktop's part for local documents, web and mail addresses while it lives: records each
// address the program hands over, so no viewer, browser or mail program starts.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    DesktopRecorder();
    ~DesktopRecorder() override;

    Q_INVOKABLE void Open(const QUrl& url) { opened << url; }

    QList<QUrl> opened;
};
