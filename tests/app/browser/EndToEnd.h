#pragma once

#include "FakeSiteServer.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

class clsIE;
class frmMain;

// What the tests through the main window against a fake site share: the prediction file the user
// opens, the user's reactions to the log, and the guide pressed to the end of the purchase.
namespace EndToEnd {

// The file holds 13 toto entries, two sheets: entry k has mark code (k + p) mod 3 at position p.
constexpr int Entries = 13;
[[nodiscard]] QByteArray PredictionFile();
// The mark code of a sheet's entry (0 to 9) at a position; -1 where the sheet has no such entry.
[[nodiscard]] int Mark(int sheet, int entry, int position);
// The label of a toto mark in the sites' box names: home win, draw and away win are "1", "0" and "2".
[[nodiscard]] QString MarkLabel(int mark);
// The site's box of every mark of the sheet, each named from its entry (0 to 9), position and mark code.
[[nodiscard]] QSet<QString> SheetBoxes(int sheet, const std::function<QString(int entry, int position, int mark)>& box);

// Plays the user: the next time the window logs a line ending with the text, the action runs as soon as
// events run, nested in whatever the window is waiting for.
void WhenLogged(frmMain& window, const QString& text, std::function<void()> action);
// Plays the user typing into the field of that name on the page the browser driver shows.
void TypeIn(const clsIE& user, const QString& name, const QString& value);
// Presses the guide until the sheet list's row is complete, at most that many times; the steps the guide
// pointed at, in turn.
QList<int> GuideToTheEnd(frmMain& window, int row, int presses);
[[nodiscard]] bool Complete(const frmMain& window, int row);
[[nodiscard]] QString SendStatus(const frmMain& window, int row);

// The posts whose path begins with the text, in order.
[[nodiscard]] std::vector<FakeSiteServer::FormPost> PostsTo(const FakeSiteServer& site, const QString& path);
// The names of a post's fields that begin with the text.
[[nodiscard]] QSet<QString> FieldNames(const FakeSiteServer::FormPost& post, const QString& prefix);

}
