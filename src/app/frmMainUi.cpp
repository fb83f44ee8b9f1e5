/*
 * Builds the main window's widgets and menus once, at fixed pixel positions worked out from a few
 * shared constants, without layouts. setupUi makes the client area first, since the Setup helpers
 * parent their controls to it, then adds the log, the line and the frame and sizes the window. No
 * signal is connected here, and the step captions, marker pictures and combo box entries stay
 * empty. SetTabOrder is a separate, later call, because it needs the sheet list as well as these
 * controls.
 */
#include "frmMainUi.h"

#include "PictureBox.h"
#include "Pictures.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// Step buttons stand in one column with their markers to the left.
constexpr int StepTop = 50;
// With buttons 26 high, a pitch of 30 leaves 4 pixels between them: the six tops run from 50 to
// 200, and the guide button follows as a seventh row at 230.
constexpr int StepPitch = 30;
constexpr int StepLeft = 26;
constexpr int StepWidth = 112;
constexpr int StepHeight = 26;
constexpr int RightColumn = 154;
constexpr int PanelLeft = 50;
constexpr int PanelWidth = 400;
constexpr int PanelHeight = 40;
constexpr int GridTop = StepTop + 32;
// Room for the header strip, nine rows and the grid's own margins.
constexpr int GridHeight = 212;
// The grid runs from 82 to 294, and 8 pixels of space put the log at 302. Moving StepTop shifts
// the grid and the log with it.
constexpr int LogTop = GridTop + GridHeight + 8;
constexpr int WindowWidth = PanelLeft + PanelWidth + 8;
// The log keeps this many lines in sight at the window's smallest.
constexpr int MinimumLogLines = 3;

// Sets the picture 8 pixels inside the panel's right edge and centres it in height: one of 100 by
// 30 lands at left 292, top 5. Nothing is scaled, so a wider picture reaches further left, towards
// the panel's controls.
QLabel* Logo(QWidget* parent, int panel)
{
    auto* logo = new QLabel(parent);
    const QPixmap picture = Pictures::SiteLogo(panel);
    logo->setPixmap(picture);
    logo->setGeometry(PanelWidth - picture.width() - 8, (PanelHeight - picture.height()) / 2, picture.width(),
                      picture.height());
    return logo;
}

// Top 8 and height 24 centre the control in the 40 pixel panel. Left and width are chosen by hand
// at each call, so a wider caption may need its neighbours moved too.
template <typename Button>
Button* PanelButton(QWidget* parent, const QString& caption, int left, int width)
{
    auto* button = new Button(caption, parent);
    button->setGeometry(left, 8, width, 24);
    return button;
}

}

void frmMainUi::setupUi(QMainWindow* window)
{
    client = new QWidget(window);
    window->setCentralWidget(client);
    SetupSteps();
    SetupRoundAndKind();
    SetupPanels();
    SetupMenus(window);

    lstMessage = new QListWidget(client);
    lstMessage->setGeometry(0, LogTop, WindowWidth, 160);

    Line1 = new QFrame(client);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(0, PanelHeight + 2, WindowWidth, 2);
    Shape1 = new QFrame(client);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(RightColumn - 6, StepTop - 4, WindowWidth - RightColumn, LogTop - StepTop);
    // The frame is created after the controls it surrounds, so it would lie above them and take
    // their mouse clicks; lowering it puts it beneath its siblings.
    Shape1->lower();

    // Below this every control but the log would be cut off; the log keeps a few lines.
    client->setMinimumSize(WindowWidth, LogTop + MinimumLogLines * lstMessage->fontMetrics().lineSpacing()
                                            + 2 * lstMessage->frameWidth());
    // The menu bar takes its height from the window, not from the client area, so its hint is
    // added to the 302 + 160 pixels below it. This has to follow SetupMenus, or the bar would
    // still be empty when measured.
    window->resize(WindowWidth, LogTop + 160 + window->menuBar()->sizeHint().height());
    // The browser opens right of the window's width (the login step), so the window stands at the left edge;
    // the splash, centred, stays in sight beside it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().topLeft());
}

// Call this after setupUi, as the pointers are null until then.
void frmMainUi::SetTabOrder(QWidget* sheetList) const
{
    // As the eye reads the window: the site's panel, the steps, the round, kind and group, the sheets, the log.
    // Controls of the hidden panels are passed over.
    QWidget* const order[] = {
        optOType[0], optOType[1], cmdAuto, chkPointUse, chkAutoGuide, chkAutoGuideJNB, chkAutoGuideRtoto, optPay[0],
        optPay[1], cmdAccess[0], cmdAccess[1], cmdAccess[2], cmdAccess[3], cmdAccess[4], cmdAccess[5], cmdGuide,
        txtNo, cmbType, cmbKumi, sheetList, lstMessage};
    // Each call places one control directly behind its predecessor, so the pairs must be linked
    // from front to back. The loop starts at 1 because the first control has no predecessor.
    for (size_t k = 1; k < std::size(order); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

// Picture1 stays hidden: its labels are only a store of pictures, the marker off at index 0 and on
// at index 1, and the icon in two sizes. The visible marks beside the buttons are the separate
// imgMark labels.
void frmMainUi::SetupSteps()
{
    Picture1 = new QWidget(client);
    Picture1->hide();
    imgMarker[0] = new QLabel(Picture1);
    imgMarker[0]->setPixmap(Pictures::MarkerOff());
    imgMarker[1] = new QLabel(Picture1);
    imgMarker[1]->setPixmap(Pictures::MarkerOn());
    img32 = new QLabel(Picture1);
    img32->setPixmap(Pictures::AppIcon(32));
    img16 = new QLabel(Picture1);
    img16->setPixmap(Pictures::AppIcon(16));

    for (int k = 0; k < StepCount; ++k) {
        const int top = StepTop + k * StepPitch;
        imgMark[k] = new QLabel(client);
        // Centres the 16 pixel mark on its button: (26 - 16) / 2 puts it 5 pixels below the
        // button's top.
        imgMark[k]->setGeometry(6, top + (StepHeight - 16) / 2, 16, 16);
        cmdAccess[k] = new QPushButton(client);
        cmdAccess[k]->setObjectName(QStringLiteral("cmdAccess%1").arg(k));
        cmdAccess[k]->setGeometry(StepLeft, top, StepWidth, StepHeight);
    }
    cmdGuide = new QPushButton(QStringLiteral("ガイド実行"), client);
    cmdGuide->setGeometry(StepLeft, StepTop + StepCount * StepPitch, StepWidth, StepHeight);
}

void frmMainUi::SetupRoundAndKind()
{
    lblKaisaikai = new QLabel(QStringLiteral("開催回"), client);
    lblKaisaikai->setGeometry(RightColumn, StepTop, 44, 24);
    txtNo = new QLineEdit(client);
    txtNo->setGeometry(RightColumn + 46, StepTop, 70, 24);
    cmbType = new QComboBox(client);
    cmbType->setGeometry(RightColumn + 124, StepTop, 104, 24);
    cmbKumi = new QComboBox(client);
    cmbKumi->setGeometry(RightColumn + 236, StepTop, 60, 24);

    // The grids' holders are no stops of their own: the grids' surfaces inside take the keys.
    picGridTop = new PictureBox(client);
    // Header strip and grid share one left edge and split GridHeight: 20 pixels for the strip, the
    // other 192 for the grid, so the two always end where LogTop expects them to.
    picGridTop->setGeometry(RightColumn, GridTop, 150, 20);
    picGridTop->SetTabStop(false);
    picGrid = new PictureBox(client);
    picGrid->setGeometry(RightColumn, GridTop + 20, 150, GridHeight - 20);
    picGrid->SetTabStop(false);
}

void frmMainUi::SetupPanels()
{
    lblPurchase = new QLabel(QStringLiteral("購入先"), client);
    lblPurchase->setGeometry(6, 0, PanelLeft - 8, PanelHeight);
    // All the panels lie on the same spot and start hidden, which hides their controls as well.
    // Whoever switches the site has to hide the old panel and show the new one.
    for (int k = 0; k < SiteCount; ++k) {
        picHead[k] = new QFrame(client);
        picHead[k]->setGeometry(PanelLeft, 0, PanelWidth, PanelHeight);
        picHead[k]->setAutoFillBackground(true);
        picHead[k]->hide();
    }

    QFrame* official = picHead[0];
    // The group is kept in no member; its panel owns it and deletes it. The ids equal the indexes
    // in optOType, so both ways of asking for the choice agree. Neither button starts checked.
    auto* officialTypes = new QButtonGroup(official);
    optOType[0] = PanelButton<QRadioButton>(official, QStringLiteral("カート"), 8, 70);
    optOType[1] = PanelButton<QRadioButton>(official, QStringLiteral("予約"), 80, 60);
    officialTypes->addButton(optOType[0], 0);
    officialTypes->addButton(optOType[1], 1);
    cmdAuto = PanelButton<QPushButton>(official, QStringLiteral("自動実行"), 150, 90);
    imgOfficial = Logo(official, 0);

    QFrame* rbank = picHead[1];
    chkPointUse = PanelButton<QCheckBox>(rbank, QStringLiteral("購入にポイント"), 8, 130);
    chkAutoGuide = PanelButton<QCheckBox>(rbank, QStringLiteral("ガイドの自動実行"), 140, 150);
    imgRbank = Logo(rbank, 1);

    QFrame* jnb = picHead[2];
    chkAutoGuideJNB = PanelButton<QCheckBox>(jnb, QStringLiteral("ガイドの自動実行"), 8, 150);
    imgJNB = Logo(jnb, 2);

    QFrame* rtoto = picHead[3];
    chkAutoGuideRtoto = PanelButton<QCheckBox>(rtoto, QStringLiteral("ガイドの自動実行"), 8, 140);
    auto* payTypes = new QButtonGroup(rtoto);
    optPay[0] = PanelButton<QRadioButton>(rtoto, QStringLiteral("楽天銀行"), 150, 80);
    optPay[1] = PanelButton<QRadioButton>(rtoto, QStringLiteral("楽天カード"), 232, 90);
    payTypes->addButton(optPay[0], 0);
    payTypes->addButton(optPay[1], 1);
    imgRtoto = Logo(rtoto, 3);
}

void frmMainUi::SetupMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    mnuFile = bar->addMenu(QStringLiteral("ファイル(&F)"));
    mnuFile_Open = mnuFile->addAction(QStringLiteral("開く(&O)..."));
    mnuFile_S1 = mnuFile->addSeparator();
    mnuFile_LogSave = mnuFile->addAction(QStringLiteral("ログの保存"));
    mnuFile_S2 = mnuFile->addSeparator();
    mnuTool_Option = mnuFile->addAction(QStringLiteral("オプション(&O)"));
    mnuFile_S3 = mnuFile->addSeparator();
    mnuFile_End = mnuFile->addAction(QStringLiteral("終了(&X)"));

    mnuPurchase = bar->addMenu(QStringLiteral("購入先(&P)"));
    const std::array<QString, SiteCount> sites{QStringLiteral("オフィシャル(&O)"), QStringLiteral("楽天銀行(&R)"),
                                               QStringLiteral("ジャパンネット銀行(&J)"), QStringLiteral("楽天toto(&T)")};
    // The actions are checkable but belong to no exclusive group, so checking one site does not
    // clear the others. The order is that of the panels in picHead.
    for (int k = 0; k < SiteCount; ++k) {
        mnuPurchaseSite[k] = mnuPurchase->addAction(sites[k]);
        mnuPurchaseSite[k]->setCheckable(true);
    }

    mnuHelp = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    mnuHelp_Help = mnuHelp->addAction(QStringLiteral("オンラインマニュアル(&O)"));
    mnuHelp_S1 = mnuHelp->addSeparator();
    mnuHelp_Version = mnuHelp->addAction(QStringLiteral("バージョン情報(&A)..."));
}
