#pragma once

#include "GuideTable.h"
#include "MainSettings.h"
#include "MainSettingsFile.h"
#include "PressLoop.h"
#include "frmMainUi.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class SiteDriver;
class clsOfficial;
class clsRBank;
class clsJNB;
class clsRtoto;
class clsTotoGrid;
class clsNumberEdit;
class clsUpDown;
class clsBigIcon;
class clsStringConvert;
class clsWindow;

// The drivers the window works with, one per site; tests hand in drivers of their own, and a driver
// left out is the real one.
struct SiteDrivers {
    SiteDrivers();
    SiteDrivers(SiteDrivers&&) noexcept;
    SiteDrivers& operator=(SiteDrivers&&) noexcept;
    ~SiteDrivers();

    std::unique_ptr<clsOfficial> official;
    std::unique_ptr<clsRBank> rbank;
    std::unique_ptr<clsJNB> jnb;
    std::unique_ptr<clsRtoto> rtoto;
};
using SiteDriverFactory = std::function<SiteDrivers()>;

// The program's working window: it owns the site drivers and the sheet list, turns the step buttons into
// driver calls, keeps the logged-in state and the guide marker, and shows the message log.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    enum Site : int32_t { SiteOfficial = 1, SiteRBank = 2, SiteJNB = 3, SiteRtoto = 4 };

    // Loads the window (Form_Load); the default factory makes the real drivers.
    explicit frmMain(const SiteDriverFactory& drivers = {});
    ~frmMain() override;

    [[nodiscard]] const frmMainUi& Controls() const { return m_ui; }
    [[nodiscard]] clsTotoGrid& TotoGrid() const { return *cTotoGrid; }
    [[nodiscard]] clsNumberEdit& NumberEdit() const { return *cNumberEdit; }

    [[nodiscard]] int32_t AccessSite() const { return m_AccessSite; }
    [[nodiscard]] const QString& UserDataPath() const { return m_UserDataPath; }
    [[nodiscard]] bool LoginBusy() const { return m_LoginBusy; }
    [[nodiscard]] bool SessionActive() const { return m_SessionActive; }
    [[nodiscard]] bool FileLoaded() const { return m_FileLoaded; }
    [[nodiscard]] int32_t GuideIndex() const { return m_GuideIndex; }
    [[nodiscard]] bool Unloading() const { return m_Unloading; }
    [[nodiscard]] const MainSettings& Settings() const { return m_Settings; }
    [[nodiscard]] const QString& LoadedFilePath() const { return m_LoadedFilePath; }

    void AddLog(const QString& text);
    void LogSave();
    [[nodiscard]] bool DataFileOpen();
    void SetGuideMark(int32_t index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load(const SiteDriverFactory& drivers);
    void Form_Resize();
    void Form_Unload();
    void BindControls();
    void BindDrivers();
    // Every site driver, in the order of the sites: the official store first.
    [[nodiscard]] std::vector<SiteDriver*> Drivers() const;

    void IniLoad();
    void IniSave(bool blnFromForm);
    void SettingsToForm();
    void FormToSettings();
    void SetDriverDetailedLog();
    void SetDriverTimeout();
    [[nodiscard]] static bool Ticked(const QCheckBox* box);
    [[nodiscard]] uint8_t GetOfficialType() const;
    [[nodiscard]] uint8_t GetRtotoPayType() const;
    // The saved log: every line of the list, each followed by CR LF.
    [[nodiscard]] QString LogText() const;

    void mnuPurchase_Click(int32_t site);
    // Switches to the site: the log line, its captions and panel, the sheet list's header; the session ends.
    void SetAccess(int32_t site);
    void SetPurchaseMenuCheck();
    void SetButtons(int32_t site);
    void ShowHeadPanel(int32_t index);
    void SetLoginCaption();
    void SetActionCaption();

    void SessionStart();
    void SessionEnd();
    void SetStepButtonsEnabled(bool blnValue);

    void cmdAccess_Click(int16_t Index);
    void cmdGuide_Click();
    void cmbType_Click();
    void mnuFile_Open_Click();
    void mnuFile_LogSave_Click();
    void mnuFile_End_Click();
    void mnuTool_Option_Click();
    void mnuHelp_Help_Click();
    void mnuHelp_Version_Click();

    void AccessExecute(int16_t Index);
    void AccessOfficial(int16_t Index);
    void OfficialStep(int16_t Index, uint32_t epoch);
    void OfficialLogin();
    // The step handler of Rakuten Bank, Japan Net Bank and Rakuten toto, whose steps may go on by themselves.
    void AccessChaining(int32_t site, int16_t Index);
    // Steps 1 to 5 of those sites; True when the step succeeded so that the next may follow.
    [[nodiscard]] bool ChainingStep(int32_t site, int16_t Index, uint32_t epoch);
    // Has the press loop run the step that follows Index, once this one has returned.
    void ChainNext(int32_t site, int16_t Index, uint32_t epoch);
    // Step 0 of every site: the login's result; none when the step clicked the login control instead, the
    // browser cannot start, or the site changed or the window began to unload meanwhile.
    std::optional<bool> SiteLogin(int32_t site);
    // Step 3 of every site: the entry page of the round, kind and group the window shows.
    bool KujiSelect(SiteDriver& driver);
    // Step 4 of every site: True when the selected sheet was sent and its result recorded.
    bool SendSheet(SiteDriver& driver, uint32_t epoch);
    void Logout(int32_t site);
    // Step 5's final buttons of a bank or Rakuten toto.
    bool ActionClick(int32_t site);
    // The purchase action about to start is the one whose result page completes the sheet taken last.
    void StartAction(int32_t site, int32_t actionType);
    [[nodiscard]] SiteDriver& DriverOf(int32_t site) const;
    [[nodiscard]] int32_t LoginLeft() const;
    // A step whose site was changed, or whose window began to unload, while it ran must change nothing.
    [[nodiscard]] bool StepOutdated(uint32_t siteEpoch) const;
    void chkPointUse_Click();

    void Driver_Quit();
    // Each driver's pages move the guide by that driver's site, whichever site is current.
    void Driver_ChangeURL(int32_t site, int32_t& PageCode);
    void Completion(int32_t site, const GuideAction& page);
    void cOfficial_ChangeAutorun(bool& blnValue);
    void cmdAuto_Click();
    // After an official step 2 to 5: waits until the guided step can be pressed, then presses the guide.
    void AutoRunContinue(int16_t Index);
    [[nodiscard]] bool GuideButtonEnabled() const;
    void AutoRunCancelCheck();
    void AutoRunEndCheck();

    void SetLoadFileName(const QString& path);
    void SelectKujiType(int32_t kujiType, int32_t kumi);

    frmMainUi m_ui;

    std::unique_ptr<clsWindow> cWindow;
    std::unique_ptr<clsOfficial> cOfficial;
    std::unique_ptr<clsRBank> cRBank;
    std::unique_ptr<clsJNB> cJNB;
    std::unique_ptr<clsRtoto> cRtoto;
    std::unique_ptr<clsTotoGrid> cTotoGrid;
    std::unique_ptr<clsNumberEdit> cNumberEdit;
    std::unique_ptr<clsUpDown> cUpDown;
    std::unique_ptr<clsStringConvert> cStringConvert;
    std::unique_ptr<clsBigIcon> cBigIcon;
    MainSettingsFile m_SettingsFile;
    // The step buttons, the guide, the auto-run and the steps that go on by themselves press through it, so
    // chained presses do not nest.
    PressLoop m_Presses;

    int32_t m_AccessSite = 0;
    QString m_UserDataPath;
    bool m_LoginBusy = false;
    bool m_SessionActive = false;
    bool m_FileLoaded = false;
    int32_t m_GuideIndex = 0;
    bool m_Unloading = false;
    MainSettings m_Settings;
    QString m_LoadedFilePath;

    // Per site, the site's purchase-complete page came and sheets remain, so its purchase goes on with the
    // next sheet; the official store's auto-run follows the guide instead and never reads its own.
    std::array<bool, frmMainUi::SiteCount> m_MoreSheets{};

    // Counts site changes, so a step can tell that its site is no longer the current one.
    uint32_t m_SiteEpoch = 0;
    // The program's own purchase action whose result page completes the sheet taken last: only that action's
    // page of that site counts, also when it comes after the step gave up, until the next sheet is taken for
    // sending, the next action starts or the session ends.
    struct PendingAction {
        int32_t site = 0;
        // As the guide table's completion rows name it.
        int32_t actionType = 0;
        // The sheet the action buys.
        int32_t sheet = 0;
    };
    std::optional<PendingAction> m_Action;
};
