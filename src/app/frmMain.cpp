#include "frmMain.h"

#include "App.h"
#include "BrowserProgram.h"
#include "LogLine.h"
#include "MakerAddresses.h"
#include "MsgBox.h"
#include "PictureBox.h"
#include "PurchaseSite.h"
#include "basFileName.h"
#include "basStandard.h"
#include "clsBigIcon.h"
#include "clsCommonDialog.h"
#include "clsFileStream.h"
#include "clsFileSystemObject.h"
#include "clsGridKq.h"
#include "clsJNB.h"
#include "clsNumberEdit.h"
#include "clsOfficial.h"
#include "clsRBank.h"
#include "clsRtoto.h"
#include "clsShell.h"
#include "clsStringConvert.h"
#include "clsSystem.h"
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

namespace {

// Separates the descriptions and patterns of a file dialog filter, which alternate in one string.
const QChar Nul(u'\0');

constexpr int MinitotoIndex = 2; // list index of "minitoto" in the kind box

// Keeps a driver the factory supplied and builds the real one only for an empty pointer, so after
// CompleteDrivers no driver is null.
template <typename Driver>
void MakeWhenMissing(std::unique_ptr<Driver>& driver)
{
    if (!driver)
        driver = std::make_unique<Driver>();
}

// The factory's drivers, and the real one of every site it left out.
SiteDrivers CompleteDrivers(SiteDrivers drivers)
{
    MakeWhenMissing(drivers.official);
    MakeWhenMissing(drivers.rbank);
    MakeWhenMissing(drivers.jnb);
    MakeWhenMissing(drivers.rtoto);
    return drivers;
}

QString JoinFilter(const QStringList& parts)
{
    return parts.join(Nul);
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

}

// These are defined here, where the driver classes are complete: the header only forward-declares
// them, and a unique_ptr cannot delete an incomplete type.
SiteDrivers::SiteDrivers() = default;
SiteDrivers::SiteDrivers(SiteDrivers&&) noexcept = default;
SiteDrivers& SiteDrivers::operator=(SiteDrivers&&) noexcept = default;
SiteDrivers::~SiteDrivers() = default;

frmMain::frmMain(const SiteDriverFactory& drivers)
{
    m_ui.setupUi(this);
    Form_Load(drivers ? drivers : SiteDriverFactory([] { return SiteDrivers(); }));
    // The sheet list is reached by Tab like the other controls, with its focus in sight.
    PictureBox* const sheets = cTotoGrid->Body().Surface();
    sheets->SetTabStop(true);
    m_ui.SetTabOrder(sheets);
}

frmMain::~frmMain() = default;

void frmMain::Form_Load(const SiteDriverFactory& drivers)
{
    // The load asks first whether it runs inside the development environment; a built program never does,
    // and nothing here depends on the answer.
    (void)clsSystem().IsIDE();
    cWindow = std::make_unique<clsWindow>();
    SiteDrivers made = CompleteDrivers(drivers());
    cOfficial = std::move(made.official);
    cRBank = std::move(made.rbank);
    cJNB = std::move(made.jnb);
    cRtoto = std::move(made.rtoto);
    // Connected before the drivers are initialized, so a signal sent during Initialize already
    // reaches the window.
    BindDrivers();
    cTotoGrid = std::make_unique<clsTotoGrid>();
    cNumberEdit = std::make_unique<clsNumberEdit>();
    cUpDown = std::make_unique<clsUpDown>();
    cStringConvert = std::make_unique<clsStringConvert>();
    cBigIcon = std::make_unique<clsBigIcon>();
    // Must come before IniLoad: restoring the order type clicks its option, and that click sets
    // the caption of button 5 only through the connection made here.
    BindControls();

    cBigIcon->Initialize(this, m_ui.img32->pixmap(), m_ui.img16->pixmap());
    IniLoad();
    cWindow->SetTopMost(this, true);
    // The timeouts come from m_Settings, so IniLoad must have run; SiteTimeouts has to list its
    // members in the order of Drivers().
    const std::vector<SiteDriver*> sites = Drivers();
    for (size_t k = 0; k < sites.size(); ++k)
        sites[k]->Initialize(m_ui.lstMessage, m_Settings.*SiteTimeouts.at(k));
    cTotoGrid->Initialize(m_ui.picGridTop, m_ui.picGrid);
    cNumberEdit->Initialize(m_ui.txtNo);
    // The number field and its up-down control get the same three numbers; change them together.
    cNumberEdit->InitializeValue(9999, 0, 0);
    cUpDown->CreateControl(m_ui.client, m_ui.txtNo, 9999, 0, 0);
    // With the whole text selected, the first digit typed replaces the old number.
    m_ui.txtNo->setSelection(0, m_ui.txtNo->text().size());
    m_UserDataPath = App::Path() + QStringLiteral("/UserData");

    // The head panels all lie at the same spot; ShowHeadPanel later leaves one of them visible.
    for (QFrame* panel : m_ui.picHead) {
        panel->move(50, 0);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        panel->setPalette(palette);
    }

    // Filling the empty box selects its first entry and so already calls cmbType_Click, which
    // returns because the group box has no entries yet.
    m_ui.cmbType->addItems({QStringLiteral("toto"), QStringLiteral("totoGOAL3"), QStringLiteral("minitoto"),
                            QStringLiteral("totoGOAL2")});
    m_ui.cmbType->setCurrentIndex(0);
    m_ui.cmbKumi->addItems({QString(), QStringLiteral("A組"), QStringLiteral("B組")});
    m_ui.cmbKumi->setCurrentIndex(0);

    AddLog(QStringLiteral("Quilmo (Ver ") + basStandard::GetAppVersion() + QStringLiteral(")"));
    // Uses the site IniLoad took from the settings. It comes late because it needs the sheet list,
    // the drivers and the log, and its SessionEnd puts the buttons into their logged-out state.
    SetAccess(m_AccessSite);
    setWindowTitle(QStringLiteral(" Quilmo "));
    // Installed last, so Form_Resize does not run from this filter while the window is still
    // loading.
    m_ui.client->installEventFilter(this);
}

void frmMain::BindDrivers()
{
    const std::vector<SiteDriver*> sites = Drivers();
    for (size_t k = 0; k < sites.size(); ++k) {
        // The first driver, k = 0, reports as site 1, SiteOfficial. The number is captured by
        // value, so pages are credited to the driver that sent them even after the user has
        // changed sites.
        const auto site = static_cast<int32_t>(k + 1);
        // Direct connections run the handler before the driver's emit returns, which the arguments
        // passed by reference need: a queued call would outlive them.
        connect(sites[k], &SiteDriver::Quit, this, &frmMain::Driver_Quit, Qt::DirectConnection);
        connect(sites[k], &SiteDriver::ChangeURL, this, [this, site](PageCode& code) { Driver_ChangeURL(site, code); },
                Qt::DirectConnection);
    }
    connect(cOfficial.get(), &clsOfficial::ChangeAutorun, this, &frmMain::cOfficial_ChangeAutorun,
            Qt::DirectConnection);
}

void frmMain::BindControls()
{
    // The handler runs inside the press loop, and k is captured by value because the loop has
    // ended by the time of a press.
    for (int k = 0; k < frmMainUi::StepCount; ++k) {
        connect(m_ui.cmdAccess[k], &QPushButton::clicked, this,
                [this, k] { m_Presses.Run([this, k] { cmdAccess_Click(static_cast<int16_t>(k)); }); });
    }
    connect(m_ui.cmdGuide, &QPushButton::clicked, this, [this] { m_Presses.Run([this] { cmdGuide_Click(); }); });
    connect(m_ui.cmdAuto, &QPushButton::clicked, this, [this] { m_Presses.Run([this] { cmdAuto_Click(); }); });
    connect(m_ui.cmbType, &QComboBox::currentIndexChanged, this, &frmMain::cmbType_Click);
    // Unlike clicked, toggled also fires when IniLoad sets the box; chkPointUse_Click ignores that
    // because no session is active yet.
    connect(m_ui.chkPointUse, &QCheckBox::toggled, this, &frmMain::chkPointUse_Click);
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

// The order is a contract: position k belongs to site k + 1 and to entry k of SiteTimeouts. The
// pointers are borrowed from the window's own members.
std::vector<SiteDriver*> frmMain::Drivers() const
{
    return {cOfficial.get(), cRBank.get(), cJNB.get(), cRtoto.get()};
}

// Site 4 reads index 3. Site 0 wraps to a huge index, so at() throws instead of returning a wrong
// driver.
SiteDriver& frmMain::DriverOf(int32_t site) const
{
    return *Drivers().at(static_cast<size_t>(site - 1));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.client && event->type() == QEvent::Resize)
        Form_Resize();
    // The event is passed on, so the client area still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::Form_Resize()
{
    QListWidget* list = m_ui.lstMessage;
    // The list takes what is left below its top edge; at least 1 keeps the height positive when
    // the window is very low.
    const int height = std::max(1, m_ui.client->height() - list->y());
    list->resize(m_ui.client->width(), height);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Stops a second close event, which may come while the drivers are being stopped, from
    // unloading and saving twice.
    if (!m_Unloading)
        Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    // Set before the drivers stop, so a step that returns from its wait finds itself outdated and
    // changes nothing more.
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
    // Without a stored path, BrowserProgram is left as it is.
    if (const std::optional<QString>& browser = m_SettingsFile.BrowserPath())
        BrowserProgram::Use(*browser);
    SettingsToForm();
    SetDriverDetailedLog();
}

// With True the controls are first copied into m_Settings; with False m_Settings is written as it
// stands.
void frmMain::IniSave(bool blnFromForm)
{
    if (blnFromForm)
        FormToSettings();
    m_SettingsFile.Save(m_Settings, *cStringConvert);
}

void frmMain::SettingsToForm()
{
    // The file counts sites from 0 and the window from 1: a stored 2 becomes site 3, SiteJNB, and
    // a value above 3 falls back to the official store. FormToSettings does the reverse.
    m_AccessSite = m_Settings.AccessType <= 3 ? m_Settings.AccessType + 1 : SiteOfficial;
    // click() rather than setChecked(), because only a click emits clicked, which SetActionCaption
    // listens to. A value above 1 leaves the options untouched.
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
    // A site outside 1 to 4 keeps the stored type, since taking 1 from it would give a value that
    // names no site.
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

bool frmMain::Ticked(const QCheckBox* box)
{
    // Only a ticked box counts as on; a greyed one is off.
    return box->checkState() == Qt::Checked;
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

void frmMain::mnuPurchase_Click(int32_t site)
{
    // Choosing an item ticks or unticks it by itself; only the current site's item keeps the tick.
    SetPurchaseMenuCheck();
    // The tick is already back on the current site here, so neither choosing that site again nor
    // answering No leaves a wrong tick.
    if (m_AccessSite == site)
        return;
    const QString question = QStringLiteral("購入先を") + QString::fromUtf16(PurchaseSite::Of(site).word) +
                             QStringLiteral("に変更しますが、よろしいですか？");
    if (MsgBox::Show(question, MsgBox::YesNo | MsgBox::Question, QStringLiteral("購入先変更確認")) == MsgBox::Yes)
        SetAccess(site);
}

void frmMain::SetAccess(int32_t site)
{
    const PurchaseSite& text = PurchaseSite::Of(site);
    AddLog(QStringLiteral("購入先を") + QString::fromUtf16(text.word) + QStringLiteral("に設定"));
    // Set before the menu, button and caption updates below, which read m_AccessSite.
    m_AccessSite = site;
    // Steps compare the count they started with, so one still waiting on the old site gives up
    // when it returns.
    ++m_SiteEpoch;
    cTotoGrid->SetTopMenu(QString::fromUtf16(text.doneColumn));
    SetPurchaseMenuCheck();
    SetButtons(site);
    SessionEnd();
}

void frmMain::SetPurchaseMenuCheck()
{
    // setChecked does not emit triggered, so moving the tick does not ask the purchase site
    // question again.
    for (QAction* item : m_ui.mnuPurchaseSite)
        item->setChecked(false);
    m_ui.mnuPurchaseSite[m_AccessSite - 1]->setChecked(true);
}

void frmMain::SetButtons(int32_t site)
{
    SetLoginCaption();
    const PurchaseSite& text = PurchaseSite::Of(site);
    for (int k = 1; k < frmMainUi::StepCount; ++k) {
        // The captions leave out the login button, so button 5 reads entry 4. A null entry keeps
        // the button's present text.
        if (text.captions[k - 1])
            m_ui.cmdAccess[k]->setText(QString::fromUtf16(text.captions[k - 1]));
    }
    // The official store's last button is worded by the chosen order type, so this must follow the
    // loop or the table's caption would stand.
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
    // With NewIe off, every site gets the same search caption; only with it on does the site
    // matter.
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
    // With a file loaded earlier in this run the guide skips step 2 and points at the entry page,
    // step 3.
    SetGuideMark(m_FileLoaded ? 3 : 2);
}

// Runs when a browser quits and on a site change. It does not raise m_SiteEpoch, so after a quit a
// running step must look at m_SessionActive, as ChainNext does.
void frmMain::SessionEnd()
{
    m_Action.reset();
    // Otherwise the next login press would click the page's login control instead of starting a
    // login.
    m_LoginBusy = false;
    m_SessionActive = false;
    m_ui.cmdAccess[0]->setEnabled(true);
    SetStepButtonsEnabled(false);
    SetGuideMark(0);
    AutoRunCancelCheck();
}

void frmMain::SetStepButtonsEnabled(bool blnValue)
{
    // Starts at 1: the login button is switched separately, being disabled while logged in and
    // enabled again afterwards.
    for (int k = 1; k < frmMainUi::StepCount; ++k)
        m_ui.cmdAccess[k]->setEnabled(blnValue);
}

// An index that matches no step shows no marker but is still stored; GuideButtonEnabled then
// refuses it, so the guide button does nothing.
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
    // True only during loading, when the kind box is filled before the group box.
    if (m_ui.cmbKumi->count() == 0)
        return;
    const int index = m_ui.cmbType->currentIndex();
    if (index < 0)
        return;
    const bool minitoto = index == MinitotoIndex;
    // Only minitoto has groups: it starts at entry 1, A組, with the box open; other kinds get the
    // blank entry 0 and a locked box.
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
    // Goes through closeEvent, so the drivers are stopped and the settings saved as with any other
    // close.
    close();
}

void frmMain::mnuTool_Option_Click()
{
    // NewIe, the detailed log and the timeouts may have changed in m_Settings, so the calls below
    // apply them at once to the caption and to all drivers.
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

// Prediction files

bool frmMain::DataFileOpen()
{
    const QString filter = JoinFilter({QStringLiteral("すべてのデータファイル(*.qlm;*.csv)"), QStringLiteral("*.qlm;*.csv"),
                                       QStringLiteral("QLMファイル(*.qlm)"), QStringLiteral("*.qlm"),
                                       QStringLiteral("CSVファイル(*.csv)"), QStringLiteral("*.csv")});
    const QString path =
        clsCommonDialog().OpenFile(this, filter, m_UserDataPath, QString(), QStringLiteral("ファイルを開く"), false, 1);
    // An empty path means no file was chosen; the sheets, title and round stay as they were.
    if (path.isEmpty())
        return false;
    int32_t round = 0;
    int32_t group = 0;
    // The last three characters, in upper case, decide the type: "a.Csv" gives "CSV".
    const QString extension = path.right(3).toUpper();
    if (extension == QLatin1String("CSV")) {
        (void)cTotoGrid->CsvFileLoad(path);
        // For a CSV the round and group come from the file's name; a QLM load fills them in
        // itself.
        basFileName::GetKaisaikaiFromFileName(path, round, group);
    } else if (extension == QLatin1String("QLM")) {
        (void)cTotoGrid->QlmFileLoad(path, round, group);
    } else {
        MsgBox::Show(QStringLiteral("ファイルの種類が特定できません。"), MsgBox::Exclamation);
        return false;
    }
    // Only after loading, since the kind selected below is read from the sheet list. m_FileLoaded
    // then stays set, also across later logins.
    SetLoadFileName(path);
    cNumberEdit->SetText(QString::number(round));
    SelectKujiType(cTotoGrid->KujiType(), group);
    m_FileLoaded = true;
    return true;
}

void frmMain::SelectKujiType(int32_t kujiType, int32_t kumi)
{
    // An unknown kind leaves both boxes as they are. Kind 3 is index 2, minitoto.
    if (kujiType < 1 || kujiType > 4)
        return;
    // The kind box lists toto, totoGOAL3, minitoto, totoGOAL2: its index is the kind less one.
    const int index = kujiType - 1;
    // Setting the index it already has sends no signal, so the group box is reset by a direct
    // call.
    if (m_ui.cmbType->currentIndex() == index)
        cmbType_Click();
    else
        m_ui.cmbType->setCurrentIndex(index);
    // Must come last, because cmbType_Click has just set A組: a file of group 2 then ends on B組.
    if (index == MinitotoIndex)
        m_ui.cmbKumi->setCurrentIndex(kumi);
}

void frmMain::SetLoadFileName(const QString& path)
{
    const QString name = clsFileSystemObject().GetFileName(path);
    setWindowTitle(name);
    AddLog(name + QStringLiteral("を読込ました"));
    // Holds the bare file name without its folder; LogSave builds its default name from it.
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
    // A loaded "a.csv" suggests "a.log"; before a file is loaded no name is suggested.
    const QString defaultName =
        m_LoadedFilePath.isEmpty() ? QString() : files.GetBaseName(m_LoadedFilePath) + QStringLiteral(".log");
    const QString chosen = clsCommonDialog().SaveFile(this, JoinFilter({QStringLiteral("Logファイル(*.log)"), QStringLiteral("*.log")}),
                                                      m_UserDataPath, defaultName, QStringLiteral("ログファイルの保存"));
    if (chosen.isEmpty())
        return;
    const QString path = files.ExtensionCheck(chosen, QStringLiteral("log"));
    (void)clsFileStream().SaveToFile(path, LogText());
}
