/*
 * Follows the settings file through the main window: a test writes the file, the load turns it
 * into settings, control states, driver time-outs and a browser path, and closing the window
 * writes it back. Most tests therefore go through Start or LoadWindow, then Unload, then compare
 * Saved() with a text built from the default lines and the few that should differ. The order
 * matters, since the file is read at the load and written at the close. Three parameterised groups
 * run this path over file contents, user changes and browser programs. The remaining tests cover
 * unreadable files, restarts and the process-wide browser options.
 */
#include "MainWindowFixture.h"

#include "App.h"
#include "BrowserOptions.h"
#include "Cp932.h"
#include "MemoryBudget.h"
#include "clsFileStream.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QFileInfo>
#include <QRadioButton>
#include <functional>

namespace {

const QString IniFile = QStringLiteral("SysData/Quilmo.ini");
const QString Corrupt = QStringLiteral("Quilmo.iniファイルが破損しています。");

// The thirteen lines of the defaults, in the file's order.
QStringList DefaultLines()
{
    // The order counts, because the saved file is compared as a whole. The older EBank keys are
    // missing here: they are read, but their values are written under the RBank names.
    return {QStringLiteral("AccessType = 0"),  QStringLiteral("NewIe = 0"),          QStringLiteral("DetailedLog = 0"),
            QStringLiteral("OfficialTimeout = 30"), QStringLiteral("OfficialType = 0"), QStringLiteral("RBankTimeout = 30"),
            QStringLiteral("RbankAutoGuide = 0"), QStringLiteral("RbankPointUse = 0"), QStringLiteral("JNBTimeout = 30"),
            QStringLiteral("JNBAutoGuide = 0"),  QStringLiteral("RtotoTimeout = 30"),  QStringLiteral("RtotoAutoGuide = 0"),
            QStringLiteral("RtotoPayType = 0")};
}

// The defaults with the given lines in place of the lines of their keys.
QStringList LinesWith(const QStringList& changed)
{
    // A line is matched by the text before its first space, so "NewIe = 1" replaces "NewIe = 0" in
    // its place. A line whose key is not among the defaults is dropped without notice, so
    // BrowserPath has to be appended by the test that needs it.
    QStringList lines = DefaultLines();
    for (const QString& line : changed) {
        const QString key = line.section(QLatin1Char(' '), 0, 0);
        for (QString& kept : lines) {
            if (kept.section(QLatin1Char(' '), 0, 0) == key)
                kept = line;
        }
    }
    return lines;
}

// The whole file as the program writes it: two header lines, an empty line, then the settings.
QByteArray FileOf(const QStringList& lines)
{
    QString text = QStringLiteral(";Ostrivane Quilmo Ini File (Quilmo.ini)\r\n;") + App::LegalCopyright() +
                   QStringLiteral("\r\n\r\n");
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    // The saved file is compared as bytes, so the expected text needs the same encoding.
    return Cp932::Encode(text);
}

// The main window over a settings file that each test writes before the window loads. The browser
// layer's process-wide options are put back, since the file may name a browser program.
class frmMainSettingsTest : public MainWindowFixture {
protected:
    // The base's SetUp is left out on purpose, as the file must be there before the window loads.
    // Each test has to call Start or LoadWindow before it uses the window.
    void SetUp() override {}
    void TearDown() override
    {
        // The options are put back last, so nothing that the base still does with the window can
        // change what the next test finds.
        MainWindowFixture::TearDown();
        BrowserOptions::SetDefault(m_browserOptions);
    }

    void Start(const QByteArray& file)
    {
        // Writing comes first, because a file written after the load would not be read and would
        // be overwritten at the close.
        folder.Write(IniFile, file);
        LoadWindow();
    }
    // Closing is what saves the settings. The window object stays usable afterwards, and tests
    // still query it.
    void Unload() const { window->close(); }
    [[nodiscard]] QByteArray Saved() const { return folder.Read(IniFile); }
    // Counts the boxes that match in text, style and title. Comparing the result with the count of
    // all boxes tells whether some other box was shown.
    [[nodiscard]] size_t CorruptBoxes() const
    {
        size_t count = 0;
        for (const MsgBoxResponder::Box& box : boxes.Boxes()) {
            if (box.text == Corrupt && box.style == MsgBox::Critical && box.title == App::Title())
                ++count;
        }
        return count;
    }

private:
    // Taken while the fixture object is constructed, which is before SetUp and the test body, so
    // it holds the options from before the window could change them.
    const BrowserOptions m_browserOptions = BrowserOptions::Default();
};

TEST_F(frmMainSettingsTest, WithoutAFileTheDefaultsRuleAndTheUnloadWritesThemAll)
{
    LoadWindow();
    EXPECT_EQ(window->AccessSite(), frmMain::SiteOfficial);
    // A value-initialised MainSettings stands for the program's defaults, so a changed default
    // must be changed in DefaultLines as well.
    EXPECT_EQ(window->Settings(), MainSettings{});
    EXPECT_EQ(driver->TimeoutMs(), 30000);
    EXPECT_EQ(Step(0)->text(), QStringLiteral("IE 検索"));
    EXPECT_FALSE(QFile::exists(folder.File(IniFile))) << "the file is written only at the unload";
    Unload();
    EXPECT_EQ(Saved(), FileOf(DefaultLines()));
    EXPECT_EQ(boxes.Count(), 0u);
}

// One settings file and what the program makes of it: the lines that are saved differently from
// the defaults, and how many boxes report a bad value.
struct FileCase {
    const char* name;
    const char* file;
    // The saved lines that differ from the defaults.
    QStringList changed;
    size_t corruptBoxes;

    // GoogleTest finds this by argument-dependent lookup and prints the name in its messages
    // instead of the object's bytes.
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsFileCaseTest : public frmMainSettingsTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SettingsFileCaseTest, TheFileIsReadAndWrittenBackAsTheRecordHoldsIt)
{
    const FileCase& c = GetParam();
    // The boxes are checked before the close, so they belong to the reading of the file and not to
    // its saving.
    Start(QByteArray(c.file));
    EXPECT_EQ(CorruptBoxes(), c.corruptBoxes);
    EXPECT_EQ(boxes.Count(), c.corruptBoxes) << "no other box";
    Unload();
    EXPECT_EQ(Saved(), FileOf(LinesWith(c.changed)));
}

// Values out of range are treated in two ways. Some are corrected silently: time-outs go to 1 to
// 300, so 500 gives 300 and -5 gives 1, and site 7 gives 0. Others cannot be converted, raise a
// box and leave the value as it was: site 256 or -1, a time-out of 2147483648, or the word yes for
// a switch. Switches take numbers, nonzero being on, or true and false in any case. An older EBank
// key wins whether it stands before or after the newer one, unless its value is bad.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileCaseTest,
    ::testing::Values(
        FileCase{"SomeKeys", "NewIe = 1\r\nJNBTimeout = 45\r\n",
                 {QStringLiteral("NewIe = 1"), QStringLiteral("JNBTimeout = 45")}, 0},
        FileCase{"KeysInSmallLetters", "accesstype = 2\r\nnewie = 1\r\nrtototimeout = 60\r\nrtotopaytype = 1\r\n",
                 {QStringLiteral("AccessType = 2"), QStringLiteral("NewIe = 1"), QStringLiteral("RtotoTimeout = 60"),
                  QStringLiteral("RtotoPayType = 1")},
                 0},
        FileCase{"OlderKeyAfterTheNewerWins", "RBankTimeout = 40\r\nEBankTimeout = 50\r\n",
                 {QStringLiteral("RBankTimeout = 50")}, 0},
        FileCase{"OlderKeyBeforeTheNewerWins", "EBankTimeout = 50\r\nRBankTimeout = 40\r\n",
                 {QStringLiteral("RBankTimeout = 50")}, 0},
        FileCase{"OlderSwitchesWin", "RbankAutoGuide = 0\r\nEbankAutoGuide = 1\r\nRbankPointUse = 0\r\nEbankPointUse = 1\r\n",
                 {QStringLiteral("RbankAutoGuide = 1"), QStringLiteral("RbankPointUse = 1")}, 0},
        FileCase{"SwitchesAsAnyNumber", "NewIe = 2\r\nDetailedLog = -1\r\nJNBAutoGuide = 0\r\n",
                 {QStringLiteral("NewIe = 1"), QStringLiteral("DetailedLog = 1")}, 0},
        FileCase{"SwitchesAsWords", "NewIe = TRUE\r\nDetailedLog = false\r\nRtotoAutoGuide = True\r\n",
                 {QStringLiteral("NewIe = 1"), QStringLiteral("RtotoAutoGuide = 1")}, 0},
        FileCase{"SiteBeyondTheFourGivesTheOfficialStore", "AccessType = 7\r\n", {}, 0},
        FileCase{"TypesBeyondOneSaveTheSelectedOption", "OfficialType = 5\r\nRtotoPayType = 9\r\n", {}, 0},
        FileCase{"TimeoutsAreKeptWithinTheDialogsRange",
                 "OfficialTimeout = 500\r\nRBankTimeout = 0\r\nJNBTimeout = -5\r\nRtotoTimeout = 2147483647\r\n",
                 {QStringLiteral("OfficialTimeout = 300"), QStringLiteral("RBankTimeout = 1"), QStringLiteral("JNBTimeout = 1"),
                  QStringLiteral("RtotoTimeout = 300")},
                 0},
        FileCase{"SiteBeyondAByteIsCorruptAndLaterKeysAreRead", "AccessType = 256\r\nNewIe = 1\r\n",
                 {QStringLiteral("NewIe = 1")}, 1},
        FileCase{"EachBadValueGivesItsOwnBox",
                 "AccessType = -1\r\nOfficialTimeout = abc\r\nRBankTimeout = 2147483648\r\nDetailedLog = yes\r\n"
                 "OfficialType = 1.5\r\nRtotoPayType = 1\r\n",
                 {QStringLiteral("RtotoPayType = 1")}, 5},
        FileCase{"ABadOlderKeyKeepsTheNewerKeysValue", "RBankTimeout = 40\r\nEBankTimeout = forty\r\n",
                 {QStringLiteral("RBankTimeout = 40")}, 1},
        FileCase{"LinesTheReaderSkips", "[Main]\r\n; NewIe = 1\r\n// DetailedLog = 1\r\nJNBAutoGuide =\r\nRBankTimeout\r\n", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmMainSettingsTest, TheStoredChoicesAreInForceFromTheLoad)
{
    Start("AccessType = 3\r\nNewIe = 1\r\nDetailedLog = 1\r\nOfficialTimeout = 45\r\nOfficialType = 1\r\n"
          "RbankAutoGuide = 1\r\nRbankPointUse = 1\r\nJNBAutoGuide = 1\r\nRtotoAutoGuide = 1\r\nRtotoPayType = 1\r\n");
    const frmMainUi& ui = window->Controls();
    EXPECT_EQ(window->AccessSite(), frmMain::SiteRtoto);
    EXPECT_TRUE(ui.picHead[3]->isVisible());
    EXPECT_EQ(Step(0)->text(), QStringLiteral("IE 表示")) << "a new browser window on Rakuten toto";
    EXPECT_TRUE(ui.optOType[1]->isChecked());
    EXPECT_FALSE(ui.optOType[0]->isChecked());
    EXPECT_TRUE(ui.optPay[1]->isChecked());
    for (const QCheckBox* box : {ui.chkAutoGuide, ui.chkPointUse, ui.chkAutoGuideJNB, ui.chkAutoGuideRtoto})
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    // The driver member belongs to the official store, so it has that store's 45 seconds although
    // site 3 is current.
    EXPECT_EQ(driver->TimeoutMs(), 45000);

    // The official store's button 5 follows the stored order type, and the detailed log is on.
    boxes.Answer(MsgBox::Yes);
    // Changing the site asks first; the answer has to be queued before the trigger, because the
    // box comes up inside it.
    ui.mnuPurchaseSite[0]->trigger();
    EXPECT_EQ(Step(0)->text(), QStringLiteral("ログイン"));
    EXPECT_EQ(Step(5)->text(), QStringLiteral("予約"));
    driver->Result = false;
    Press(0);
    EXPECT_TRUE(LogTexts().contains(QStringLiteral(">Command 0 (ログイン)")));
    // With a file that sets neither NewIe nor OfficialType, the browser path test records this
    // call as Login 0.
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("Login 1")});
}

TEST_F(frmMainSettingsTest, EveryDriverTakesItsSitesTimeOutAndTheDetailedLogAndStopsAtTheUnload)
{
    // Four different time-outs show a mix-up between the sites, which equal values would hide.
    Start("DetailedLog = 1\r\nOfficialTimeout = 45\r\nRBankTimeout = 40\r\nJNBTimeout = 50\r\nRtotoTimeout = 60\r\n");
    const std::pair<SiteDriver*, int32_t> sites[] = {{driver, 45000}, {rbank, 40000}, {jnb, 50000}, {rtoto, 60000}};
    // The official store is current here, yet all four drivers must be set up and running. The
    // file gives seconds and the drivers take milliseconds, so 45 becomes 45000.
    for (const auto& [site, timeout] : sites) {
        EXPECT_EQ(site->TimeoutMs(), timeout);
        EXPECT_TRUE(site->Running());
    }
    EXPECT_TRUE(driver->Detailed());
    EXPECT_TRUE(rbank->Detailed());
    EXPECT_TRUE(jnb->Detailed());
    EXPECT_TRUE(rtoto->Detailed());
    Unload();
    for (const auto& [site, timeout] : sites)
        EXPECT_FALSE(site->Running()) << "stopped, whichever site is current";
}

// One action by the user and the saved lines it should change. The action also gets the box
// responder, since changing the site needs an answer.
struct ControlCase {
    const char* name;
    std::function<void(const frmMainUi&, MsgBoxResponder&)> change;
    QStringList changed;

    friend void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsControlTest : public frmMainSettingsTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SettingsControlTest, AChangeTheUserMakesIsInTheFileAfterTheUnload)
{
    // No file is written first, so the window starts from the defaults and the action is the one
    // source of a difference in the saved file.
    LoadWindow();
    GetParam().change(window->Controls(), boxes);
    Unload();
    EXPECT_EQ(Saved(), FileOf(LinesWith(GetParam().changed)));
}

// The controls of all sites are clicked while the official store is current. click() works on a
// hidden button but does nothing on a disabled one, so these controls must stay enabled on panels
// that are not shown.
INSTANTIATE_TEST_SUITE_P(
    Controls, SettingsControlTest,
    ::testing::Values(
        ControlCase{"Site",
                    [](const frmMainUi& ui, MsgBoxResponder& boxes) {
                        boxes.Answer(MsgBox::Yes);
                        ui.mnuPurchaseSite[2]->trigger();
                    },
                    {QStringLiteral("AccessType = 2")}},
        ControlCase{"OrderType", [](const frmMainUi& ui, MsgBoxResponder&) { ui.optOType[1]->click(); },
                    {QStringLiteral("OfficialType = 1")}},
        ControlCase{"PayType", [](const frmMainUi& ui, MsgBoxResponder&) { ui.optPay[1]->click(); },
                    {QStringLiteral("RtotoPayType = 1")}},
        ControlCase{"RakutenBankGuide", [](const frmMainUi& ui, MsgBoxResponder&) { ui.chkAutoGuide->click(); },
                    {QStringLiteral("RbankAutoGuide = 1")}},
        ControlCase{"RakutenBankPoints", [](const frmMainUi& ui, MsgBoxResponder&) { ui.chkPointUse->click(); },
                    {QStringLiteral("RbankPointUse = 1")}},
        ControlCase{"JapanNetBankGuide", [](const frmMainUi& ui, MsgBoxResponder&) { ui.chkAutoGuideJNB->click(); },
                    {QStringLiteral("JNBAutoGuide = 1")}},
        ControlCase{"RakutenTotoGuide", [](const frmMainUi& ui, MsgBoxResponder&) { ui.chkAutoGuideRtoto->click(); },
                    {QStringLiteral("RtotoAutoGuide = 1")}},
        ControlCase{"GreyedBoxCountsAsOff",
                    [](const frmMainUi& ui, MsgBoxResponder&) {
                        ui.chkAutoGuideJNB->setTristate(true);
                        // Qt's isChecked() is true for a partly checked box as well. The expected
                        // file still has 0 for this switch, so saving has to look at the full
                        // check state.
                        ui.chkAutoGuideJNB->setCheckState(Qt::PartiallyChecked);
                    },
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmMainSettingsTest, AFileThatCannotBeReadKeepsTheDefaultsAndIsNotOverwritten)
{
    // A link to nowhere is there for the listing but cannot be read, for root as well.
    QDir().mkpath(folder.File(QStringLiteral("SysData")));
    // The target's folder exists, so a write through the link would succeed and create the file.
    // Without the folder, the last check would pass for the wrong reason.
    QDir().mkpath(folder.File(QStringLiteral("elsewhere")));
    const QString target = folder.File(QStringLiteral("elsewhere/Quilmo.ini"));
    ASSERT_TRUE(QFile::link(target, folder.File(IniFile)));
    LoadWindow();
    EXPECT_EQ(window->Settings(), MainSettings{});
    // One box for the read error and sixteen for the keys make 17.
    ASSERT_EQ(boxes.Count(), 17u) << "the read error, then Initialize Err for each of the sixteen keys";
    EXPECT_EQ(boxes.Boxes().front().style, MsgBox::Critical);
    EXPECT_EQ(boxes.Boxes().back().text, QStringLiteral("Initialize Err"));
    Unload();
    EXPECT_TRUE(window->Unloading());
    EXPECT_EQ(boxes.Count(), 17u) << "the unload completes without a box";
    // Saving by replacing the file would leave a plain file where the link was.
    EXPECT_EQ(QFileInfo(folder.File(IniFile)).symLinkTarget(), target);
    EXPECT_FALSE(QFile::exists(target)) << "nothing was written through the link";
}

// A settings file larger than any settings file is one that cannot be read, however large: the defaults
// rule, and the unload leaves the file as it is.
TEST_F(frmMainSettingsTest, AFileLargerThanAnySettingsFileIsUnreadableAndNotOverwritten)
{
    // The content is valid and differs from the defaults in NewIe, so a program that did read the
    // file would not end up with the default settings.
    const QByteArray lines = FileOf(LinesWith({QStringLiteral("NewIe = 1")}));
    const struct {
        const char* name;
        // A sparse file of that many bytes; the settings padded to one byte past the largest file otherwise.
        qint64 sparse;
    } cases[] = {{"OneByteTooLarge", 0}, {"SparseFileOfTwoGigabytes", qint64(1) << 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test, so the boxes of the first would otherwise be counted in the
        // second.
        boxes.Clear();
        if (c.sparse > 0) {
            QDir().mkpath(folder.File(QStringLiteral("SysData")));
            QFile file(folder.File(IniFile));
            // Opening for writing empties the file left by the first case, and resizing then
            // extends it to 2147483648 bytes without writing data. The file object closes at the
            // end of this block, before the window loads.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.sparse));
        } else {
            // Spaces fill the file up to exactly MaxLoadSize + 1 bytes, the smallest size that
            // must be refused.
            folder.Write(IniFile, lines + QByteArray(clsFileStream::MaxLoadSize + 1 - lines.size(), ' '));
        }
        // The content of the sparse file is not read back, as that would take two gigabytes of
        // memory; its size is compared instead.
        const QByteArray before = c.sparse > 0 ? QByteArray() : Saved();
        {
            // The budget is 256 MiB, an eighth of the sparse file, so a load that took in the file
            // before refusing it would go over. It covers the load alone.
            const MemoryBudget budget(256u << 20);
            LoadWindow();
            EXPECT_LT(budget.PeakGrowth(), budget.Bytes());
        }
        EXPECT_EQ(window->Settings(), MainSettings{});
        ASSERT_EQ(boxes.Count(), 17u) << "the read error, then Initialize Err for each of the sixteen keys";
        EXPECT_EQ(boxes.Boxes().front().text, QStringLiteral("メモリが不足しています。 ( 7 )"));
        EXPECT_EQ(boxes.Boxes().front().title, QStringLiteral("Quilmo / clsFileStream / LoadFromFile"));
        Unload();
        EXPECT_EQ(boxes.Count(), 17u) << "the unload completes without a box";
        if (c.sparse > 0)
            EXPECT_EQ(QFileInfo(folder.File(IniFile)).size(), c.sparse);
        else
            EXPECT_TRUE(Saved() == before) << "the file is as it was";
    }
}

TEST_F(frmMainSettingsTest, AnEmptyFileGivesTheDefaultsWithoutABox)
{
    // An empty file counts as read: the keys are just missing, which gives no box, unlike a file
    // that cannot be read.
    Start({});
    EXPECT_EQ(window->Settings(), MainSettings{});
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(frmMainSettingsTest, TheChoicesAreBackAfterARestart)
{
    LoadWindow();
    // The controls are fetched anew at each use, because a reference kept from before the second
    // load would still belong to the first window.
    const auto ui = [this]() -> const frmMainUi& { return window->Controls(); };
    boxes.Answer(MsgBox::Yes);
    ui().mnuPurchaseSite[1]->trigger();
    ui().chkPointUse->click();
    ui().optOType[1]->click();
    Unload();
    LoadWindow();
    EXPECT_EQ(window->AccessSite(), frmMain::SiteRBank);
    EXPECT_TRUE(ui().chkPointUse->isChecked());
    EXPECT_TRUE(ui().optOType[1]->isChecked());
}

// The browser program's path.

TEST_F(frmMainSettingsTest, ABrowserPathIsHandedToTheBrowserLayerAndKeptInTheFile)
{
    Start("BrowserPath = /usr/bin/env\r\nNewIe = 1\r\n");
    EXPECT_EQ(BrowserOptions::Default().browserPath, QStringLiteral("/usr/bin/env"));
    Unload();
    // LinesWith can only replace default lines, so the path is added by hand; the program writes
    // it after all the others.
    QStringList lines = LinesWith({QStringLiteral("NewIe = 1")});
    lines << QStringLiteral("BrowserPath = /usr/bin/env");
    EXPECT_EQ(Saved(), FileOf(lines));
}

TEST_F(frmMainSettingsTest, ARelativeBrowserPathLiesUnderTheProgramsFolderAndIsWrittenAsGiven)
{
    Start("BrowserPath = bin/chromium\r\n");
    // The browser layer gets the full path while the file keeps the relative one.
    EXPECT_EQ(BrowserOptions::Default().browserPath, App::Path() + QStringLiteral("/bin/chromium"));
    Unload();
    EXPECT_TRUE(Saved().endsWith("RtotoPayType = 0\r\nBrowserPath = bin/chromium\r\n"));
}

TEST_F(frmMainSettingsTest, WithoutTheKeyTheBrowserLayerKeepsItsProgramAndTheFileStaysWithoutIt)
{
    // The options are copied and one field is changed, so the others keep their values. This has
    // to be done before the load to show that a file without the key leaves the program alone.
    BrowserOptions options = BrowserOptions::Default();
    options.browserPath = QStringLiteral("/opt/other/chromium");
    BrowserOptions::SetDefault(options);
    Start("NewIe = 0\r\n");
    EXPECT_EQ(BrowserOptions::Default().browserPath, QStringLiteral("/opt/other/chromium"));
    Unload();
    EXPECT_FALSE(Saved().contains("BrowserPath"));
}

// One state of the browser's path on disk, and whether step 0 may start a browser with it.
struct BrowserCase {
    const char* name;
    // Made in the program's folder before the window loads.
    std::function<void(const TempAppFolder&)> make;
    const char* path;
    bool starts;

    friend void PrintTo(const BrowserCase& c, std::ostream* os) { *os << c.name; }
};

class BrowserPathCheckTest : public frmMainSettingsTest, public ::testing::WithParamInterface<BrowserCase> {};

TEST_P(BrowserPathCheckTest, StepZeroStartsTheBrowserOnlyWithAnExecutableProgram)
{
    const BrowserCase& c = GetParam();
    // The program is made before the window loads, so the path is in its final state both at the
    // load and when step 0 checks it.
    c.make(folder);
    Start(QByteArray("BrowserPath = ") + c.path + "\r\n");
    Press(0);
    if (c.starts) {
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("Login 0")});
        return;
    }
    ASSERT_EQ(boxes.Count(), 1u);
    // The box must name the full path under the program's folder, not the relative one from the
    // file, and also the key to be changed.
    EXPECT_TRUE(boxes.Last().text.contains(folder.File(QString::fromLatin1(c.path)))) << boxes.Last().text.toStdString();
    EXPECT_TRUE(boxes.Last().text.contains(QStringLiteral("BrowserPath")));
    EXPECT_EQ(boxes.Last().style, MsgBox::Exclamation);
    EXPECT_TRUE(driver->Calls.isEmpty());
    // A refused start leaves neither a session nor a login under way, so step 0 can be pressed
    // again.
    EXPECT_FALSE(window->SessionActive());
    EXPECT_FALSE(window->LoginBusy());
    EXPECT_TRUE(Step(0)->isEnabled()) << "the program goes on without a browser";
}

void Executable(const TempAppFolder& folder, const QString& name, QFileDevice::Permissions permissions)
{
    folder.Write(name, "#!/bin/sh\n");
    // setPermissions() replaces the whole set, so the file is executable only if the caller passes
    // an execute flag; one of the cases leaves it out.
    QFile::setPermissions(folder.File(name), permissions);
}

// The folder case matters because folders normally carry execute permission too, so testing that
// permission alone would accept one as a program.
INSTANTIATE_TEST_SUITE_P(
    Programs, BrowserPathCheckTest,
    ::testing::Values(
        BrowserCase{"Executable",
                    [](const TempAppFolder& f) {
                        Executable(f, QStringLiteral("bin/browser"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                    },
                    "bin/browser", true},
        BrowserCase{"Missing", [](const TempAppFolder&) {}, "bin/browser", false},
        BrowserCase{"NotExecutable",
                    [](const TempAppFolder& f) {
                        Executable(f, QStringLiteral("bin/browser"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                    },
                    "bin/browser", false},
        BrowserCase{"Folder", [](const TempAppFolder& f) { QDir().mkpath(f.File(QStringLiteral("bin/browser"))); },
                    "bin/browser", false}),
    [](const auto& info) { return std::string(info.param.name); });

}
