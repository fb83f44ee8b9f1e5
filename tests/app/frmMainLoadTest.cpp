/*
 * Checks the main window right after its load, and the controls that react without a browser
 * session. The shared fixture hands each test a loaded window, whose state is read through
 * Controls() and a few getters. Captions, menus and the log are compared whole and in order, so an
 * added or moved entry fails as well as a changed one. The layout tests let pending events run
 * before they measure, and the Tab test waits for an active window, because geometry and focus are
 * not settled before that.
 */
#include "MainWindowFixture.h"

#include "App.h"
#include "PictureBox.h"
#include "clsGridKq.h"
#include "clsTotoGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <utility>
#include <vector>

namespace {

using frmMainLoadTest = MainWindowFixture;

TEST_F(frmMainLoadTest, OpensOnTheOfficialStoreWithoutASession)
{
    const frmMainUi& ui = window->Controls();
    // The captions stand in the order of the step index. The first one depends on the settings: on
    // this same site it reads ログイン once NewIe is 1, as the settings tests show.
    const QStringList captions{QStringLiteral("IE 検索"), QStringLiteral("予約照会"), QStringLiteral("ファイルを開く"),
                               QStringLiteral("入力画面表示"), QStringLiteral("データ送信"), QStringLiteral("カート追加")};
    for (int k = 0; k < frmMainUi::StepCount; ++k)
        EXPECT_EQ(Step(k)->text(), captions[k]);
    EXPECT_TRUE(Step(0)->isEnabled());
    // The string has one digit for each of steps 1 to 5 and leaves out step 0, which is why that
    // step is tested by itself.
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
    EXPECT_EQ(window->GuideIndex(), 0);
    EXPECT_FALSE(window->SessionActive());
    EXPECT_FALSE(window->LoginBusy());
    EXPECT_FALSE(window->FileLoaded());
    EXPECT_EQ(window->AccessSite(), frmMain::SiteOfficial);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Quilmo "));
    EXPECT_EQ(window->UserDataPath(), App::Path() + QStringLiteral("/UserData"));
    // The whole list is compared, so one more line logged during the load fails the test. The
    // texts come without the time that AddLog puts in front.
    EXPECT_EQ(LogTexts(), (QStringList{QStringLiteral("Quilmo (Ver 2.00)"), QStringLiteral("購入先をオフィシャルに設定")}));

    EXPECT_EQ(ui.cmbType->count(), 4);
    EXPECT_EQ(ui.cmbType->itemText(2), QStringLiteral("minitoto"));
    EXPECT_EQ(ui.cmbType->currentIndex(), 0);
    EXPECT_EQ(ui.cmbKumi->count(), 3);
    EXPECT_EQ(ui.cmbKumi->itemText(1), QStringLiteral("A組"));
    EXPECT_EQ(ui.cmbKumi->currentIndex(), 0);
    EXPECT_EQ(ui.txtNo->text(), QStringLiteral("0"));

    EXPECT_TRUE(ui.picHead[0]->isVisible());
    for (int k = 1; k < frmMainUi::SiteCount; ++k)
        EXPECT_FALSE(ui.picHead[k]->isVisible()) << k;
    EXPECT_TRUE(ui.optOType[0]->isChecked());
    EXPECT_TRUE(ui.mnuPurchaseSite[0]->isChecked());
    EXPECT_FALSE(ui.mnuPurchaseSite[1]->isChecked());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    EXPECT_EQ(driver->TimeoutMs(), 30000);
    EXPECT_TRUE(driver->Running());
}

TEST_F(frmMainLoadTest, EveryMenuItemAndCaptionReadsAsItShould)
{
    const frmMainUi& ui = window->Controls();
    // Separators become a dash, so the grouping of the entries is checked along with their texts.
    const auto texts = [](const QMenu* menu) {
        QStringList items;
        for (const QAction* action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return items;
    };
    QStringList bar;
    for (const QAction* action : window->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("購入先(&P)"), QStringLiteral("ヘルプ(&H)")}));
    EXPECT_EQ(texts(ui.mnuFile), (QStringList{QStringLiteral("開く(&O)..."), QStringLiteral("-"), QStringLiteral("ログの保存"),
                                              QStringLiteral("-"), QStringLiteral("オプション(&O)"), QStringLiteral("-"),
                                              QStringLiteral("終了(&X)")}));
    EXPECT_EQ(texts(ui.mnuPurchase), (QStringList{QStringLiteral("オフィシャル(&O)"), QStringLiteral("楽天銀行(&R)"),
                                                  QStringLiteral("ジャパンネット銀行(&J)"), QStringLiteral("楽天toto(&T)")}));
    EXPECT_EQ(texts(ui.mnuHelp), (QStringList{QStringLiteral("オンラインマニュアル(&O)"), QStringLiteral("-"),
                                              QStringLiteral("バージョン情報(&A)...")}));

    const std::pair<const QAbstractButton*, const char16_t*> buttons[] = {
        {ui.cmdGuide, u"ガイド実行"},         {ui.optOType[0], u"カート"},         {ui.optOType[1], u"予約"},
        {ui.cmdAuto, u"自動実行"},            {ui.chkPointUse, u"購入にポイント"}, {ui.chkAutoGuide, u"ガイドの自動実行"},
        {ui.chkAutoGuideJNB, u"ガイドの自動実行"}, {ui.chkAutoGuideRtoto, u"ガイドの自動実行"},
        {ui.optPay[0], u"楽天銀行"},          {ui.optPay[1], u"楽天カード"},
    };
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(button->text(), QString::fromUtf16(caption));
    EXPECT_EQ(ui.lblKaisaikai->text(), QStringLiteral("開催回"));
    EXPECT_EQ(ui.lblPurchase->text(), QStringLiteral("購入先"));
    EXPECT_EQ(ui.cmbType->itemText(0), QStringLiteral("toto"));
    EXPECT_EQ(ui.cmbType->itemText(1), QStringLiteral("totoGOAL3"));
    EXPECT_EQ(ui.cmbType->itemText(3), QStringLiteral("totoGOAL2"));
    // itemText() also returns an empty string for an index that does not exist; that the empty
    // entry is really there follows from the count of 3 in the first test.
    EXPECT_EQ(ui.cmbKumi->itemText(0), QString());
    EXPECT_EQ(ui.cmbKumi->itemText(2), QStringLiteral("B組"));

    // Every site panel lies at the same place on white, beside the purchase label.
    for (const QFrame* panel : ui.picHead) {
        EXPECT_EQ(panel->pos(), QPoint(50, 0));
        // Without this flag a plain child widget does not paint its background, and the white in
        // the palette would not be seen.
        EXPECT_TRUE(panel->autoFillBackground());
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_GE(panel->x(), ui.lblPurchase->geometry().right());
    }
    EXPECT_FALSE(ui.Picture1->isVisible());
}

TEST_F(frmMainLoadTest, OnlyTheMarkedStepShowsTheMarkerOn)
{
    const frmMainUi& ui = window->Controls();
    // The pictures are compared as images because QPixmap has no equality operator.
    const auto on = ui.imgMarker[1]->pixmap().toImage();
    const auto off = ui.imgMarker[0]->pixmap().toImage();
    // -1 matches no step, so all marks must be off; coming after 3, it also shows that an earlier
    // mark is taken away again.
    for (const int index : {3, -1, 0}) {
        window->SetGuideMark(index);
        EXPECT_EQ(window->GuideIndex(), index);
        for (int k = 0; k < frmMainUi::StepCount; ++k)
            EXPECT_EQ(ui.imgMark[k]->pixmap().toImage(), k == index ? on : off) << index << " " << k;
    }
}

TEST_F(frmMainLoadTest, TheMessageListFillsTheWindowBelowItsTop)
{
    const frmMainUi& ui = window->Controls();
    window->resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.lstMessage->width(), ui.client->width());
    EXPECT_EQ(ui.lstMessage->y() + ui.lstMessage->height(), ui.client->height());
    // At the window's smallest the list still reaches the bottom.
    window->resize(700, 50);
    // Qt raises the requested height of 50 to the window's minimum height, so this measures the
    // smallest window and not one of 50 pixels.
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.lstMessage->y() + ui.lstMessage->height(), ui.client->height());
}

TEST_F(frmMainLoadTest, AtItsSmallestTheWindowCutsOffNoControlAndKeepsThreeLogLines)
{
    const frmMainUi& ui = window->Controls();
    window->resize(300, 200);
    QCoreApplication::processEvents();
    // geometry() is relative to the parent, so it can be held against the client's rectangle for
    // direct children but not for deeper ones.
    for (const QWidget* control : ui.client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            EXPECT_TRUE(ui.client->rect().contains(control->geometry())) << control->metaObject()->className();
    }
    // The viewport leaves out the list's frame. At a line spacing of 15 pixels, for example, it
    // must be at least 45 high.
    EXPECT_GE(ui.lstMessage->viewport()->height(), 3 * ui.lstMessage->fontMetrics().lineSpacing());
}

// Tab from the first control of the site's panel, once around the window.
std::vector<QWidget*> TabStops(QWidget* first)
{
    first->setFocus(Qt::TabFocusReason);
    // The list begins with the widget that really has the focus, so a first control that refused
    // it shows up in the result.
    std::vector<QWidget*> stops{QApplication::focusWidget()};
    // The limit ends the walk when Tab never comes back to the first stop; the list then holds 41
    // entries and the comparison fails.
    for (int k = 0; k < 40; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == stops.front())
            break;
        stops.push_back(QApplication::focusWidget());
    }
    return stops;
}

TEST_F(frmMainLoadTest, TabFollowsTheControlsAsTheyAreSeen)
{
    const frmMainUi& ui = window->Controls();
    window->activateWindow();
    // focusWidget() is null while no window of the program is active, and TabStops sends its keys
    // there, so the test must stop here on failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // On the official store without a session steps 1 to 5 are disabled; the order type's two options are
    // one stop, at the chosen one.
    const std::vector<QWidget*> expected{ui.optOType[0], ui.cmdAuto, Step(0), ui.cmdGuide, ui.txtNo, ui.cmbType,
                                         ui.cmbKumi, window->TotoGrid().Body().Surface(), ui.lstMessage};
    EXPECT_EQ(TabStops(ui.optOType[0]), expected);
}

TEST_F(frmMainLoadTest, OnlyMinitotoTakesAGroup)
{
    const frmMainUi& ui = window->Controls();
    ui.cmbType->setCurrentIndex(2);
    EXPECT_EQ(ui.cmbKumi->currentIndex(), 1);
    EXPECT_TRUE(ui.cmbKumi->isEnabled());
    for (const int other : {3, 0, 1}) {
        // Setting the index by code works on a disabled box too. Starting from 2 each time, the
        // return to 0 can be seen for every type and not just for the first.
        ui.cmbKumi->setCurrentIndex(2);
        ui.cmbType->setCurrentIndex(other);
        EXPECT_EQ(ui.cmbKumi->currentIndex(), 0) << other;
        EXPECT_FALSE(ui.cmbKumi->isEnabled()) << other;
    }
}

TEST_F(frmMainLoadTest, AddingALineSelectsIt)
{
    QListWidget* list = window->Controls().lstMessage;
    // The load leaves two lines, so row 0 is not the last one and the selection has to move.
    list->setCurrentRow(0);
    window->AddLog(QStringLiteral("テスト"));
    EXPECT_EQ(list->currentRow(), list->count() - 1);
    const QString line = list->item(list->count() - 1)->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d テスト$")).match(line).hasMatch()) << line.toStdString();
}

}
