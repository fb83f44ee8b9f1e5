/*
 * Helps tests drive the main window against a fake site server. The prediction file and the
 * expected boxes come from one formula, (k + p) % 3, so what the site received can be compared
 * with what the file held. Other helpers wait for log lines, type into a page, press the guide
 * button and pick out the posted forms.
 */
#include "EndToEnd.h"

#include "HtmlDocument.h"
#include "clsGridKq.h"
#include "clsIE.h"
#include "clsTotoGrid.h"
#include "frmMain.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace EndToEnd {

QByteArray PredictionFile()
{
    QByteArray text;
    for (int k = 0; k < Entries; ++k) {
        for (int p = 0; p < 13; ++p)
            text += QByteArray::number((k + p) % 3) + (p < 12 ? "," : "\r\n");
    }
    return text;
}

int Mark(int sheet, int entry, int position)
{
    // Sheets count from 1 and hold ten entries: sheet 2, entry 3 is k = 13, whose position 0 has
    // mark 1 if the file reaches that far. Past its end the answer is -1, which SheetBoxes skips.
    const int k = (sheet - 1) * 10 + entry;
    return k < Entries ? (k + position) % 3 : -1;
}

QString MarkLabel(int mark)
{
    // Mark 0 reads "1" and mark 1 reads "0"; -1 has no label and must not be passed.
    static const char* const labels[] = {"1", "0", "2"};
    return QString::fromLatin1(labels[mark]);
}

QSet<QString> SheetBoxes(int sheet, const std::function<QString(int entry, int position, int mark)>& box)
{
    QSet<QString> boxes;
    for (int e = 0; e < 10; ++e) {
        for (int p = 0; p < 13; ++p) {
            if (const int mark = Mark(sheet, e, p); mark >= 0)
                boxes << box(e, p, mark);
        }
    }
    return boxes;
}

void WhenLogged(frmMain& window, const QString& text, std::function<void()> action)
{
    const QListWidget* log = window.Controls().lstMessage;
    // The handler disconnects itself, but the connection is known only after connect returns, so
    // both share it through a pointer.
    auto connection = std::make_shared<QMetaObject::Connection>();
    frmMain* context = &window;
    *connection = QObject::connect(log->model(), &QAbstractItemModel::rowsInserted, context, [=] {
        if (!log->item(log->count() - 1)->text().endsWith(text))
            return;
        QObject::disconnect(*connection);
        // Runs the action from the event loop, after the code that wrote the log line has
        // returned, and not if the window is gone.
        QTimer::singleShot(0, context, action);
    });
}

void TypeIn(const clsIE& user, const QString& name, const QString& value)
{
    // Sets the first field of that name, which must exist; assigning value fires no input or
    // change event.
    user.document().Context()->Call(QString(), QStringLiteral("function(name, value) { document.getElementsByName(name)[0].value = value; }"),
                                    QJsonArray{name, value}, DocumentContext::Reply::Value);
}

QList<int> GuideToTheEnd(frmMain& window, int row, int presses)
{
    QList<int> guided;
    // The limit on presses ends the loop when the row never completes.
    while (guided.size() < presses && !Complete(window, row)) {
        guided << window.GuideIndex();
        window.Controls().cmdGuide->click();
    }
    return guided;
}

bool Complete(const frmMain& window, int row)
{
    return window.TotoGrid().Body().Caption(4, row) == QStringLiteral("完了");
}

QString SendStatus(const frmMain& window, int row)
{
    return window.TotoGrid().Body().Caption(3, row);
}

std::vector<FakeSiteServer::FormPost> PostsTo(const FakeSiteServer& site, const QString& path)
{
    std::vector<FakeSiteServer::FormPost> posts;
    for (const FakeSiteServer::FormPost& post : site.Posts()) {
        if (post.path.startsWith(path))
            posts.push_back(post);
    }
    return posts;
}

QSet<QString> FieldNames(const FakeSiteServer::FormPost& post, const QString& prefix)
{
    // A set, so a name sent twice counts once.
    QSet<QString> names;
    for (const auto& [name, value] : post.fields) {
        if (name.startsWith(prefix))
            names << name;
    }
    return names;
}

}
