#pragma once

#include "MainSettings.h"
#include "MainSettingsFile.h"
#include "PressLoop.h"
#include "frmMainUi.h"

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SiteDriver;
class clsOfficial;
class clsTotoGrid;
class clsNumberEdit;
class clsUpDown;
class clsBigIcon;
class clsStringConvert;
class clsWindow;

// The drivers the window works with; tests hand in drivers of their own.
struct SiteDrivers {
    std::unique_ptr<clsOfficial> official;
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
    void OfficialSend(uint32_t epoch);
    [[nodiscard]] int32_t LoginLeft() const;
    // A step whose site was changed, or whose window began to unload, while it ran must change nothing.
    [[nodiscard]] bool StepOutdated(uint32_t siteEpoch) const;

    void cOfficial_Quit();
    void cOfficial_ChangeURL(int32_t& PageCode);
    void cOfficial_ChangeAutorun(bool& blnValue);
    void OfficialCompletion();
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
    std::unique_ptr<clsTotoGrid> cTotoGrid;
    std::unique_ptr<clsNumberEdit> cNumberEdit;
    std::unique_ptr<clsUpDown> cUpDown;
    std::unique_ptr<clsStringConvert> cStringConvert;
    std::unique_ptr<clsBigIcon> cBigIcon;
    MainSettingsFile m_SettingsFile;
    // The step buttons, the guide and the auto-run press through it, so chained presses do not nest.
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

    // Counts site changes, so a step can tell that its site is no longer the current one.
    uint32_t m_SiteEpoch = 0;
    // Only the page that ends the program's own cart or reservation action completes a sheet.
    bool m_OfficialActionPending = false;
};
