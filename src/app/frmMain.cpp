#include "frmMain.h"

#include "App.h"
#include "BrowserProgram.h"
#include "GuideTable.h"
#include "LogLine.h"
#include "MakerAddresses.h"
#include "MsgBox.h"
#include "PictureBox.h"
#include "Runtime.h"
#include "Screen.h"
#include "basFileName.h"
#include "basStandard.h"
#include "clsBigIcon.h"
#include "clsCommonDialog.h"
#include "clsFileStream.h"
#include "clsFileSystemObject.h"
#include "clsMousePointer.h"
#include "clsNumberEdit.h"
#include "clsOfficial.h"
#include "clsShell.h"
#include "clsStringConvert.h"
#include "clsTotoGrid.h"
#include "clsUpDown.h"
#include "clsWindow.h"
#include "frmAboutKq.h"
#include "frmOption.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cmath>

namespace {

const QChar Nul(u'\0');

constexpr int MinitotoIndex = 2; // list index of "minitoto" in the kind box

SiteDrivers RealDrivers()
{
    SiteDrivers drivers;
    drivers.official = std::make_unique<clsOfficial>();
    return drivers;
}

QString JoinFilter(const QStringList& parts)
{
    return parts.join(Nul);
}

// Halves to the even neighbour, as the platform's rounding does.
int32_t RoundEven(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

// The index of the first selected option of a pair; 0 when neither is.
uint8_t SelectedOption(const std::array<QRadioButton*, 2>& options)
{
    for (uint8_t k = 0; k < options.size(); ++k) {
        if (options[k]->isChecked())
            return k;
    }
    return 0;
}

// Only a ticked box counts as on; a greyed one is off.
bool Ticked(const QCheckBox* box)
{
    return box->checkState() == Qt::Checked;
}

}

frmMain::frmMain(const SiteDriverFactory& drivers)
{
    m_ui.setupUi(this);
    Form_Load(drivers ? drivers : SiteDriverFactory(RealDrivers));
}

frmMain::~frmMain() = default;

void frmMain::Form_Load(const SiteDriverFactory& drivers)
{
    cWindow = std::make_unique<clsWindow>();
    SiteDrivers made = drivers();
    cOfficial = std::move(made.official);
    BindDrivers();
    cTotoGrid = std::make_unique<clsTotoGrid>();
    cNumberEdit = std::make_unique<clsNumberEdit>();
    cUpDown = std::make_unique<clsUpDown>();
    cStringConvert = std::make_unique<clsStringConvert>();
    cBigIcon = std::make_unique<clsBigIcon>();
    BindControls();

    cBigIcon->Initialize(this, m_ui.img32->pixmap(), m_ui.img16->pixmap());
    IniLoad();
    cWindow->SetTopMost(this, true);
    const std::vector<SiteDriver*> sites = Drivers();
    for (size_t k = 0; k < sites.size(); ++k)
        sites[k]->Initialize(m_ui.lstMessage, m_Settings.*SiteTimeouts.at(k));
    cTotoGrid->Initialize(m_ui.picGridTop, m_ui.picGrid);
    cNumberEdit->Initialize(m_ui.txtNo);
    cNumberEdit->InitializeValue(9999, 0, 0);
    cUpDown->CreateControl(m_ui.client, m_ui.txtNo, 9999, 0, 0);
    m_ui.txtNo->setSelection(0, m_ui.txtNo->text().size());
    m_UserDataPath = App::Path() + QStringLiteral("/UserData");

    for (QFrame* panel : m_ui.picHead) {
        panel->move(50, 0);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        panel->setPalette(palette);
    }

    m_ui.cmbType->addItems({QStringLiteral("toto"), QStringLiteral("totoGOAL3"), QStringLiteral("minitoto"),
                            QStringLiteral("totoGOAL2")});
    m_ui.cmbType->setCurrentIndex(0);
    m_ui.cmbKumi->addItems({QString(), QStringLiteral("A組"), QStringLiteral("B組")});
    m_ui.cmbKumi->setCurrentIndex(0);

    AddLog(QStringLiteral("Quilmo (Ver ") + basStandard::GetAppVersion() + QStringLiteral(")"));
    SetAccess(m_AccessSite);
    setWindowTitle(QStringLiteral(" Quilmo "));
    m_ui.client->installEventFilter(this);
}

void frmMain::BindDrivers()
{
    connect(cOfficial.get(), &SiteDriver::Quit, this, &frmMain::cOfficial_Quit, Qt::DirectConnection);
    connect(cOfficial.get(), &SiteDriver::ChangeURL, this, &frmMain::cOfficial_ChangeURL, Qt::DirectConnection);
    connect(cOfficial.get(), &clsOfficial::ChangeAutorun, this, &frmMain::cOfficial_ChangeAutorun,
            Qt::DirectConnection);
}

void frmMain::BindControls()
{
    for (int k = 0; k < frmMainUi::StepCount; ++k) {
        connect(m_ui.cmdAccess[k], &QPushButton::clicked, this,
                [this, k] { m_Presses.Run([this, k] { cmdAccess_Click(static_cast<int16_t>(k)); }); });
    }
    connect(m_ui.cmdGuide, &QPushButton::clicked, this, [this] { m_Presses.Run([this] { cmdGuide_Click(); }); });
    connect(m_ui.cmdAuto, &QPushButton::clicked, this, [this] { m_Presses.Run([this] { cmdAuto_Click(); }); });
    connect(m_ui.cmbType, &QComboBox::currentIndexChanged, this, &frmMain::cmbType_Click);
    for (QRadioButton* option : m_ui.optOType)
        connect(option, &QRadioButton::clicked, this, &frmMain::SetActionCaption);
    connect(m_ui.mnuFile_Open, &QAction::triggered, this, &frmMain::mnuFile_Open_Click);
    connect(m_ui.mnuFile_LogSave, &QAction::triggered, this, &frmMain::mnuFile_LogSave_Click);
    connect(m_ui.mnuFile_End, &QAction::triggered, this, &frmMain::mnuFile_End_Click);
    connect(m_ui.mnuTool_Option, &QAction::triggered, this, &frmMain::mnuTool_Option_Click);
    connect(m_ui.mnuHelp_Help, &QAction::triggered, this, &frmMain::mnuHelp_Help_Click);
    connect(m_ui.mnuHelp_Version, &QAction::triggered, this, &frmMain::mnuHelp_Version_Click);
    for (int k = 0; k < frmMainUi::SiteCount; ++k)
        connect(m_ui.mnuPurchaseSite[k], &QAction::triggered, this, [this, k] { mnuPurchase_Click(k + 1); });
}

std::vector<SiteDriver*> frmMain::Drivers() const
{
    return {cOfficial.get()};
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.client && event->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::Form_Resize()
{
    QListWidget* list = m_ui.lstMessage;
    const int height = std::max(1, m_ui.client->height() - list->y());
    list->resize(m_ui.client->width(), height);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!m_Unloading)
        Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    m_Unloading = true;
    // Every driver, not only the current site's: a login wait of another site would keep the program alive.
    for (SiteDriver* driver : Drivers())
        driver->RunStop();
    IniSave(true);
}

// User settings

void frmMain::IniLoad()
{
    m_Settings = m_SettingsFile.Load();
    if (const std::optional<QString>& browser = m_SettingsFile.BrowserPath())
        BrowserProgram::Use(*browser);
    SettingsToForm();
    SetDriverDetailedLog();
}

void frmMain::IniSave(bool blnFromForm)
{
    if (blnFromForm)
        FormToSettings();
    m_SettingsFile.Save(m_Settings, *cStringConvert);
}

void frmMain::SettingsToForm()
{
    m_AccessSite = m_Settings.AccessType <= 3 ? m_Settings.AccessType + 1 : SiteOfficial;
    if (m_Settings.OfficialType <= 1)
        m_ui.optOType[m_Settings.OfficialType]->click();
    m_ui.chkAutoGuide->setChecked(m_Settings.RbankAutoGuide);
    m_ui.chkPointUse->setChecked(m_Settings.RbankPointUse);
    m_ui.chkAutoGuideJNB->setChecked(m_Settings.JNBAutoGuide);
    m_ui.chkAutoGuideRtoto->setChecked(m_Settings.RtotoAutoGuide);
    if (m_Settings.RtotoPayType <= 1)
        m_ui.optPay[m_Settings.RtotoPayType]->setChecked(true);
}

void frmMain::SetDriverDetailedLog()
{
    for (SiteDriver* driver : Drivers())
        driver->DetailedLog(m_Settings.DetailedLog);
}

void frmMain::FormToSettings()
{
    if (m_AccessSite >= SiteOfficial && m_AccessSite <= SiteRtoto)
        m_Settings.AccessType = static_cast<uint8_t>(m_AccessSite - 1);
    m_Settings.OfficialType = GetOfficialType();
    m_Settings.RbankAutoGuide = Ticked(m_ui.chkAutoGuide);
    m_Settings.RbankPointUse = Ticked(m_ui.chkPointUse);
    m_Settings.JNBAutoGuide = Ticked(m_ui.chkAutoGuideJNB);
    m_Settings.RtotoAutoGuide = Ticked(m_ui.chkAutoGuideRtoto);
    m_Settings.RtotoPayType = GetRtotoPayType();
}

void frmMain::SetDriverTimeout()
{
    const std::vector<SiteDriver*> sites = Drivers();
    for (size_t k = 0; k < sites.size(); ++k)
        sites[k]->Timeout(m_Settings.*SiteTimeouts.at(k));
}

uint8_t frmMain::GetOfficialType() const
{
    return SelectedOption(m_ui.optOType);
}

uint8_t frmMain::GetRtotoPayType() const
{
    return SelectedOption(m_ui.optPay);
}

// Site selection

namespace {

struct SiteText {
    const char16_t* word;
    const char16_t* doneColumn;
    // Captions of step buttons 1 to 5; the official store's button 5 follows its order type.
    std::array<const char16_t*, 5> captions;
};

const std::array<SiteText, frmMainUi::SiteCount> SiteTexts{{
    {u"オフィシャル", u"予約", {u"予約照会", u"ファイルを開く", u"入力画面表示", u"データ送信", nullptr}},
    {u"楽天銀行", u"購入", {u"ログアウト", u"ファイルを開く", u"入力画面表示", u"データ送信", u"購入実行"}},
    {u"ジャパンネット銀行", u"購入", {u"ログアウト", u"ファイルを開く", u"入力画面表示", u"データ送信", u"購入"}},
    {u"楽天toto", u"購入", {u"ログイン", u"ファイルを開く", u"入力画面表示", u"データ送信", u"支払・購入"}},
}};

const SiteText& TextOf(int32_t site)
{
    return SiteTexts.at(static_cast<size_t>(site - 1));
}

}

void frmMain::mnuPurchase_Click(int32_t site)
{
    // Choosing an item ticks or unticks it by itself; only the current site's item keeps the tick.
    SetPurchaseMenuCheck();
    if (m_AccessSite == site)
        return;
    const QString question = QStringLiteral("購入先を") + QString::fromUtf16(TextOf(site).word) +
                             QStringLiteral("に変更しますが、よろしいですか？");
    if (MsgBox::Show(question, MsgBox::YesNo | MsgBox::Question, QStringLiteral("購入先変更確認")) == MsgBox::Yes)
        SetAccess(site);
}

void frmMain::SetAccess(int32_t site)
{
    const SiteText& text = TextOf(site);
    AddLog(QStringLiteral("購入先を") + QString::fromUtf16(text.word) + QStringLiteral("に設定"));
    m_AccessSite = site;
    ++m_SiteEpoch;
    cTotoGrid->SetTopMenu(QString::fromUtf16(text.doneColumn));
    SetPurchaseMenuCheck();
    SetButtons(site);
    SessionEnd();
}

void frmMain::SetPurchaseMenuCheck()
{
    for (QAction* item : m_ui.mnuPurchaseSite)
        item->setChecked(false);
    m_ui.mnuPurchaseSite[m_AccessSite - 1]->setChecked(true);
}

void frmMain::SetButtons(int32_t site)
{
    SetLoginCaption();
    const SiteText& text = TextOf(site);
    for (int k = 1; k < frmMainUi::StepCount; ++k) {
        if (text.captions[k - 1])
            m_ui.cmdAccess[k]->setText(QString::fromUtf16(text.captions[k - 1]));
    }
    if (site == SiteOfficial)
        SetActionCaption();
    ShowHeadPanel(site - 1);
}

void frmMain::ShowHeadPanel(int32_t index)
{
    for (int k = 0; k < frmMainUi::SiteCount; ++k)
        m_ui.picHead[k]->setVisible(k == index);
}

void frmMain::SetLoginCaption()
{
    if (!m_Settings.NewIe) {
        m_ui.cmdAccess[0]->setText(QStringLiteral("IE 検索"));
        return;
    }
    m_ui.cmdAccess[0]->setText(m_AccessSite == SiteRtoto ? QStringLiteral("IE 表示") : QStringLiteral("ログイン"));
}

void frmMain::SetActionCaption()
{
    m_ui.cmdAccess[5]->setText(GetOfficialType() == 0 ? QStringLiteral("カート追加") : QStringLiteral("予約"));
}

// Logged-in state

void frmMain::SessionStart()
{
    m_SessionActive = true;
    SetStepButtonsEnabled(true);
    m_ui.cmdAccess[0]->setEnabled(false);
    SetGuideMark(m_FileLoaded ? 3 : 2);
}

void frmMain::SessionEnd()
{
    m_LoginBusy = false;
    m_SessionActive = false;
    m_ui.cmdAccess[0]->setEnabled(true);
    SetStepButtonsEnabled(false);
    SetGuideMark(0);
    AutoRunCancelCheck();
}

void frmMain::SetStepButtonsEnabled(bool blnValue)
{
    for (int k = 1; k < frmMainUi::StepCount; ++k)
        m_ui.cmdAccess[k]->setEnabled(blnValue);
}

void frmMain::SetGuideMark(int32_t index)
{
    for (int k = 0; k < frmMainUi::StepCount; ++k)
        m_ui.imgMark[k]->setPixmap(m_ui.imgMarker[k == index ? 1 : 0]->pixmap());
    m_GuideIndex = index;
}

// Buttons and menus

void frmMain::cmdAccess_Click(int16_t Index)
{
    if (m_Settings.DetailedLog)
        AddLog(QStringLiteral(">Command %1 (%2)").arg(Index).arg(m_ui.cmdAccess[Index]->text()));
    AccessExecute(Index);
}

void frmMain::cmdGuide_Click()
{
    // The step's handler is called as the button's press calls it: a click would start a press of its own.
    if (GuideButtonEnabled())
        cmdAccess_Click(static_cast<int16_t>(m_GuideIndex));
}

void frmMain::cmbType_Click()
{
    if (m_ui.cmbKumi->count() == 0)
        return;
    const int index = m_ui.cmbType->currentIndex();
    if (index < 0)
        return;
    const bool minitoto = index == MinitotoIndex;
    m_ui.cmbKumi->setCurrentIndex(minitoto ? 1 : 0);
    m_ui.cmbKumi->setEnabled(minitoto);
}

void frmMain::mnuFile_Open_Click()
{
    (void)DataFileOpen();
}

void frmMain::mnuFile_LogSave_Click()
{
    LogSave();
}

void frmMain::mnuFile_End_Click()
{
    close();
}

void frmMain::mnuTool_Option_Click()
{
    frmOption::ShowForm(m_Settings);
    SetLoginCaption();
    SetDriverDetailedLog();
    SetDriverTimeout();
}

void frmMain::mnuHelp_Help_Click()
{
    clsShell().ShellX(MakerAddresses::OnlineManual, 1, false);
}

void frmMain::mnuHelp_Version_Click()
{
    frmAboutKq::ShowForm(this, basStandard::GetAppVersion());
}

// Step dispatch

void frmMain::AccessExecute(int16_t Index)
{
    clsMousePointer pointer(Screen::ArrowHourglass);
    if (m_AccessSite == SiteOfficial)
        AccessOfficial(Index);
}

bool frmMain::StepOutdated(uint32_t siteEpoch) const
{
    return m_Unloading || siteEpoch != m_SiteEpoch;
}

int32_t frmMain::LoginLeft() const
{
    const double twips = frameGeometry().width() * static_cast<double>(Screen::TwipsPerPixelX());
    const int32_t unscaled = RoundEven(twips / basStandard::DpiScaleX(1));
    return RoundEven(basStandard::TwipToPixelX(unscaled));
}

void frmMain::AccessOfficial(int16_t Index)
{
    if (Index == 0) {
        OfficialLogin();
        return;
    }
    const uint32_t epoch = m_SiteEpoch;
    SetStepButtonsEnabled(false);
    OfficialStep(Index, epoch);
    if (StepOutdated(epoch))
        return;
    if (m_SessionActive)
        SetStepButtonsEnabled(true);
    AutoRunContinue(Index);
}

void frmMain::OfficialStep(int16_t Index, uint32_t epoch)
{
    switch (Index) {
    case 1:
        (void)cOfficial->YoyakuMenu();
        if (!StepOutdated(epoch))
            AutoRunEndCheck();
        return;
    case 2:
        if (DataFileOpen())
            SetGuideMark(3);
        else
            AutoRunCancelCheck();
        return;
    case 3: {
        const int32_t round = cNumberEdit->Value();
        const int32_t kind = m_ui.cmbType->currentIndex() + 1;
        const int32_t group = m_ui.cmbKumi->currentIndex();
        const bool shown = cOfficial->KujiSelect(round, kind, group);
        if (!shown && !StepOutdated(epoch))
            AutoRunCancelCheck();
        return;
    }
    case 4:
        OfficialSend(epoch);
        return;
    case 5: {
        if (!cTotoGrid->KYCheck(QStringLiteral("予約")))
            return;
        m_OfficialActionPending = true;
        const bool done = cOfficial->ActionClick(GetOfficialType());
        m_OfficialActionPending = false;
        if (!done && !StepOutdated(epoch))
            AutoRunCancelCheck();
        return;
    }
    default:
        return;
    }
}

void frmMain::OfficialLogin()
{
    if (m_LoginBusy) {
        (void)cOfficial->LoginClick();
        return;
    }
    if (!BrowserProgram::CheckStartable())
        return;
    const uint32_t epoch = m_SiteEpoch;
    if (m_Settings.NewIe) {
        m_SessionActive = true;
        SetStepButtonsEnabled(true);
    }
    m_LoginBusy = true;
    const bool loggedIn = cOfficial->Login(LoginLeft(), m_Settings.NewIe);
    if (StepOutdated(epoch))
        return;
    m_LoginBusy = false;
    if (loggedIn) {
        SessionStart();
        return;
    }
    if (m_SessionActive) {
        m_ui.cmdAccess[0]->setEnabled(false);
        SetGuideMark(2);
    }
}

void frmMain::OfficialSend(uint32_t epoch)
{
    Lottery::CheckData marks;
    int32_t page = 0;
    bool cancel = false;
    if (!cTotoGrid->GetCheckData(marks, page, cancel)) {
        if (!cancel)
            (void)cTotoGrid->SetSendDataMessage(false);
        AutoRunCancelCheck();
        return;
    }
    const bool sent = cOfficial->SendData(marks, page);
    if (StepOutdated(epoch))
        return;
    (void)cTotoGrid->SetSendDataMessage(sent);
    if (sent)
        SetGuideMark(5);
    else
        AutoRunCancelCheck();
}

// Driver events

void frmMain::cOfficial_Quit()
{
    SessionEnd();
}

void frmMain::cOfficial_ChangeURL(int32_t& PageCode)
{
    if (!m_SessionActive)
        return;
    const GuideAction action = GuideTable::Official(PageCode);
    switch (action.kind) {
    case GuideAction::Marker:
        SetGuideMark(action.marker);
        break;
    case GuideAction::Completion:
        OfficialCompletion();
        break;
    case GuideAction::CancelAutoRun:
        AutoRunCancelCheck();
        break;
    case GuideAction::Nothing:
        break;
    }
}

void frmMain::OfficialCompletion()
{
    // A cart the user opened by hand, or a second load of the result page, buys nothing.
    if (!m_OfficialActionPending)
        return;
    m_OfficialActionPending = false;
    cTotoGrid->NextSelect();
    if (!cTotoGrid->Last()) {
        SetGuideMark(3);
        return;
    }
    SetGuideMark(-1);
    if (GetOfficialType() == 0)
        AutoRunEndCheck();
    else
        SetGuideMark(1);
}

void frmMain::cOfficial_ChangeAutorun(bool& blnValue)
{
    m_ui.cmdAuto->setText(blnValue ? QStringLiteral("停止") : QStringLiteral("自動実行"));
}

void frmMain::cmdAuto_Click()
{
    if (cOfficial->Autorun()) {
        cOfficial->AutoRunStop();
        return;
    }
    // Only 0 is refused: an empty field reads as -1.
    if (cNumberEdit->Value() == 0) {
        MsgBox::Show(QStringLiteral("自動実行を利用するには、開催回の設定が必要です"), MsgBox::Information);
        return;
    }
    if (MsgBox::Show(QStringLiteral("自動実行を開始しますが、よろしいですか？"), MsgBox::YesNo | MsgBox::Question) == MsgBox::No)
        return;
    cOfficial->AutoRunStart();
    cmdGuide_Click();
}

void frmMain::AutoRunContinue(int16_t Index)
{
    if (!cOfficial->Autorun() || Index < 2 || Index > 5 || m_GuideIndex < 0)
        return;
    // Page codes move the marker meanwhile, the user may stop the run, the browser may close. A window
    // that unloads ends the wait too: nothing would ever enable a button again.
    do {
        Runtime::Sleep(100);
        Runtime::DoEvents();
    } while (!GuideButtonEnabled() && cOfficial->Autorun() && !m_Unloading);
    if (cOfficial->Autorun() && !m_Unloading)
        m_Presses.Chain([this] { cmdGuide_Click(); });
}

bool frmMain::GuideButtonEnabled() const
{
    return m_GuideIndex >= 0 && m_GuideIndex < frmMainUi::StepCount && m_ui.cmdAccess[m_GuideIndex]->isEnabled();
}

void frmMain::AutoRunCancelCheck()
{
    if (cOfficial->Autorun())
        cOfficial->AutoRunCancel();
}

void frmMain::AutoRunEndCheck()
{
    if (cOfficial->Autorun())
        cOfficial->AutoRunEnd();
}

// Prediction files

bool frmMain::DataFileOpen()
{
    const QString filter = JoinFilter({QStringLiteral("すべてのデータファイル(*.qlm;*.csv)"), QStringLiteral("*.qlm;*.csv"),
                                       QStringLiteral("QLMファイル(*.qlm)"), QStringLiteral("*.qlm"),
                                       QStringLiteral("CSVファイル(*.csv)"), QStringLiteral("*.csv")});
    const QString path =
        clsCommonDialog().OpenFile(this, filter, m_UserDataPath, QString(), QStringLiteral("ファイルを開く"), false, 1);
    if (path.isEmpty())
        return false;
    int32_t round = 0;
    int32_t group = 0;
    const QString extension = path.right(3).toUpper();
    if (extension == QLatin1String("CSV")) {
        (void)cTotoGrid->CsvFileLoad(path);
        basFileName::GetKaisaikaiFromFileName(path, round, group);
    } else if (extension == QLatin1String("QLM")) {
        (void)cTotoGrid->QlmFileLoad(path, round, group);
    } else {
        MsgBox::Show(QStringLiteral("ファイルの種類が特定できません。"), MsgBox::Exclamation);
        return false;
    }
    SetLoadFileName(path);
    cNumberEdit->SetText(QString::number(round));
    SelectKujiType(cTotoGrid->KujiType(), group);
    m_FileLoaded = true;
    return true;
}

void frmMain::SelectKujiType(int32_t kujiType, int32_t kumi)
{
    if (kujiType < 1 || kujiType > 4)
        return;
    // The kind box lists toto, totoGOAL3, minitoto, totoGOAL2: its index is the kind less one.
    const int index = kujiType - 1;
    if (m_ui.cmbType->currentIndex() == index)
        cmbType_Click();
    else
        m_ui.cmbType->setCurrentIndex(index);
    if (index == MinitotoIndex)
        m_ui.cmbKumi->setCurrentIndex(kumi);
}

void frmMain::SetLoadFileName(const QString& path)
{
    const QString name = clsFileSystemObject().GetFileName(path);
    setWindowTitle(name);
    AddLog(name + QStringLiteral("を読込ました"));
    m_LoadedFilePath = name;
}

// Message log

void frmMain::AddLog(const QString& text)
{
    LogLine::Add(m_ui.lstMessage, LogLine::Stamped(text));
}

QString frmMain::LogText() const
{
    QString text;
    for (int k = 0; k < m_ui.lstMessage->count(); ++k)
        text += m_ui.lstMessage->item(k)->text() + QStringLiteral("\r\n");
    return text;
}

void frmMain::LogSave()
{
    clsFileSystemObject files;
    const QString defaultName =
        m_LoadedFilePath.isEmpty() ? QString() : files.GetBaseName(m_LoadedFilePath) + QStringLiteral(".log");
    const QString chosen = clsCommonDialog().SaveFile(this, JoinFilter({QStringLiteral("Logファイル(*.log)"), QStringLiteral("*.log")}),
                                                      m_UserDataPath, defaultName, QStringLiteral("ログファイルの保存"));
    if (chosen.isEmpty())
        return;
    const QString path = files.ExtensionCheck(chosen, QStringLiteral("log"));
    (void)clsFileStream().SaveToFile(path, LogText());
}
