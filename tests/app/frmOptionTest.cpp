/*
 * Tests the options dialog in two ways: directly on a MainSettings record through ShowForm, and
 * from the main window's menu, where the result also reaches the site drivers and, at the unload,
 * the settings file. The call that shows the dialog does not return until it closes, so each test
 * first registers an act with WhenModal, which works the controls and closes the dialog. The
 * checks on the record come after that. Rows 0 to 3 are the timeouts in seconds of the official,
 * RBank, JNB and Rtoto sites, in the order of Record's arguments.
 */
#include "MainWindowFixture.h"

#include "WhenModal.h"
#include "frmOption.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

// The dialog's controls, found by their names while it is shown.
struct OptionControls {
    // findChild gives null when no child has both the name and the type, so renaming a control in
    // the dialog breaks the tests at its first use here.
    explicit OptionControls(frmOption* form)
        : form(form)
        , chkNewIE(form->findChild<QCheckBox*>(QStringLiteral("chkNewIE")))
        , chkDetailedLog(form->findChild<QCheckBox*>(QStringLiteral("chkDetailedLog")))
        , cmdOK(form->findChild<QPushButton*>(QStringLiteral("cmdOK")))
        , cmdCancel(form->findChild<QPushButton*>(QStringLiteral("cmdCancel")))
    {
        // Rows count from 0 but the object names from 1: row 0 is txtTimeout1 and row 3 is
        // txtTimeout4.
        for (int row = 0; row < frmOption::RowCount; ++row)
            txtTimeout[row] = form->findChild<QLineEdit*>(QStringLiteral("txtTimeout%1").arg(row + 1));
    }

    [[nodiscard]] QString Label(const char* name) const { return form->findChild<QLabel*>(QLatin1String(name))->text(); }
    // Replaces the field's text as the user types it.
    void Type(int row, const char* keys) const
    {
        // Selecting first makes the first key replace the old text. Otherwise typing 60 into a
        // field showing 30 would add to it, and the result would be limited to the maximum.
        txtTimeout[row]->selectAll();
        QTest::keyClicks(txtTimeout[row], QLatin1String(keys));
    }
    [[nodiscard]] QStringList Shown() const
    {
        QStringList texts;
        for (const QLineEdit* field : txtTimeout)
            texts << field->text();
        return texts;
    }

    // The pointers own nothing: the controls belong to the dialog, so an act must not keep them
    // beyond its own run.
    frmOption* form;
    QCheckBox* chkNewIE;
    QCheckBox* chkDetailedLog;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    std::array<QLineEdit*, frmOption::RowCount> txtTimeout{};
};

MainSettings Record(int32_t official, int32_t rbank, int32_t jnb, int32_t rtoto)
{
    MainSettings settings;
    settings.OfficialTimeout = official;
    settings.RBankTimeout = rbank;
    settings.JNBTimeout = jnb;
    settings.RtotoTimeout = rtoto;
    return settings;
}

// Shows the dialog on the record and runs the act inside it; the act must close it.
void ShowWith(MainSettings& settings, const std::function<void(const OptionControls&)>& act)
{
    // Registered before ShowForm, which blocks; the other order would leave the dialog open with
    // nothing to close it. The lambda holds its own copy of the act.
    WhenModal<frmOption>([act](frmOption* form) { act(OptionControls(form)); });
    frmOption::ShowForm(settings);
}

TEST(frmOptionTest, ShowsTheRecordWithEveryCaptionOnATopmostModalDialog)
{
    // Four different values, so that two swapped rows would show.
    MainSettings settings = Record(10, 20, 30, 40);
    settings.NewIe = true;
    ShowWith(settings, [](const OptionControls& ui) {
        EXPECT_EQ(ui.form->windowTitle(), QStringLiteral(" Quilmo オプション"));
        EXPECT_TRUE(ui.form->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), ui.form);
        EXPECT_TRUE(ui.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(ui.form->parentWidget(), nullptr) << "shown without an owner window";
        EXPECT_EQ(ui.Label("lblALL"), QStringLiteral("共通"));
        EXPECT_EQ(ui.chkNewIE->text(), QStringLiteral(" 新規にIEを起動する"));
        EXPECT_EQ(ui.chkDetailedLog->text(), QStringLiteral(" 詳細なログを記録する（チェックしないことを推奨）"));
        EXPECT_EQ(ui.Label("lblOfficial"), QStringLiteral("オフィシャル"));
        EXPECT_EQ(ui.Label("lblRBank"), QStringLiteral("楽天銀行"));
        EXPECT_EQ(ui.Label("lblJNB"), QStringLiteral("ジャパンネット銀行"));
        EXPECT_EQ(ui.Label("lblRtoto"), QStringLiteral("楽天toto"));
        for (const char* name : {"lblTimeout1", "lblTimeout2", "lblTimeout3", "lblTimeout4"})
            EXPECT_EQ(ui.Label(name), QStringLiteral("秒でタイムアウトする（30秒を推奨）")) << name;
        EXPECT_EQ(ui.cmdOK->text(), QStringLiteral("OK"));
        EXPECT_EQ(ui.cmdCancel->text(), QStringLiteral("キャンセル"));
        EXPECT_LT(ui.cmdOK->x(), ui.cmdCancel->x());
        EXPECT_EQ(ui.Shown(), (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40")}));
        EXPECT_TRUE(ui.chkNewIE->isChecked());
        EXPECT_FALSE(ui.chkDetailedLog->isChecked());
        // Each row's label stands above its field and the seconds label to its right.
        const QWidget* row = ui.txtTimeout[0];
        EXPECT_LT(ui.form->findChild<QLabel*>(QStringLiteral("lblOfficial"))->y(), row->y());
        // x plus width minus 1 is the field's last pixel column, so the label has to start to the
        // right of it.
        EXPECT_GT(ui.form->findChild<QLabel*>(QStringLiteral("lblTimeout1"))->x(), row->x() + row->width() - 1);
        ui.cmdCancel->click();
    });
}

struct CloseCase {
    const char* name;
    std::function<void(const OptionControls&)> close;
    // True when closing this way must write the edits to the record, false when the record must
    // stay equal to its copy from before.
    bool changes;

    // Lets a failing case print its name, as GoogleTest has no readable form for the function
    // member.
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class frmOptionCloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(frmOptionCloseTest, OnlyOKHandsTheChangesBack)
{
    MainSettings settings = Record(10, 20, 30, 40);
    // These four settings have no control among those the test works, so OK must hand them back as
    // they came.
    settings.AccessType = 2;
    settings.OfficialType = 1;
    settings.RbankPointUse = true;
    settings.RtotoPayType = 1;
    const MainSettings before = settings;
    ShowWith(settings, [](const OptionControls& ui) {
        ui.chkNewIE->click();
        ui.chkDetailedLog->click();
        // Types 61, 62, 63 and 64 into rows 0 to 3, each different from its old value and from the
        // others. The temporary byte array lives until Type returns, so its pointer stays valid.
        for (int row = 0; row < frmOption::RowCount; ++row)
            ui.Type(row, QByteArray::number(61 + row).constData());
        GetParam().close(ui);
    });
    if (!GetParam().changes) {
        EXPECT_EQ(settings, before);
        return;
    }
    MainSettings expected = Record(61, 62, 63, 64);
    expected.AccessType = 2;
    expected.OfficialType = 1;
    expected.RbankPointUse = true;
    expected.RtotoPayType = 1;
    expected.NewIe = true;
    expected.DetailedLog = true;
    EXPECT_EQ(settings, expected);
}

// The last argument turns the case name into part of the test name, where GoogleTest takes only
// letters, digits and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Closes, frmOptionCloseTest,
                         ::testing::Values(CloseCase{"OK", [](const OptionControls& ui) { ui.cmdOK->click(); }, true},
                                           CloseCase{"Cancel", [](const OptionControls& ui) { ui.cmdCancel->click(); }, false},
                                           CloseCase{"CloseBox", [](const OptionControls& ui) { ui.form->close(); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(frmOptionTest, StoredTimeoutsOutsideTheRangeShowAndSaveClamped)
{
    // 500 comes down to 300, while 0 and -7 rise to 1. OK then saves the limited values although
    // nothing was typed.
    MainSettings settings = Record(500, 0, 30, -7);
    ShowWith(settings, [](const OptionControls& ui) {
        EXPECT_EQ(ui.Shown(), (QStringList{QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("1")}));
        ui.cmdOK->click();
    });
    EXPECT_EQ(settings, Record(300, 1, 30, 1));
}

TEST(frmOptionTest, TypedAndSteppedTimeoutsStayWithinOneTo300)
{
    MainSettings settings = Record(30, 30, 30, 30);
    ShowWith(settings, [](const OptionControls& ui) {
        // The limit already holds while typing: the third 9 would make 999 and the field shows 300
        // at once, before OK. Up must not pass that end, nor Down the lower one.
        ui.Type(0, "999");
        EXPECT_EQ(ui.txtTimeout[0]->text(), QStringLiteral("300"));
        QTest::keyClick(ui.txtTimeout[0], Qt::Key_Up);
        EXPECT_EQ(ui.txtTimeout[0]->text(), QStringLiteral("300"));
        ui.Type(1, "0");
        EXPECT_EQ(ui.txtTimeout[1]->text(), QStringLiteral("1"));
        QTest::keyClick(ui.txtTimeout[1], Qt::Key_Down);
        EXPECT_EQ(ui.txtTimeout[1]->text(), QStringLiteral("1"));
        // One press takes row 2 from 30 to 300; row 3 is left alone and keeps its 30.
        QTest::keyClick(ui.txtTimeout[2], Qt::Key_PageUp);
        ui.cmdOK->click();
    });
    EXPECT_EQ(settings, Record(300, 1, 300, 30));
}

TEST(frmOptionTest, AnEmptiedFieldKeepsTheTimeoutItShowedAtTheOpening)
{
    // The second row tells the shown value from the stored one: 500 is shown as 300, and the
    // emptied field saves 300. The first row is within the range, so 45 comes back as 45.
    MainSettings settings = Record(45, 500, 30, 30);
    ShowWith(settings, [](const OptionControls& ui) {
        for (int row : {0, 1}) {
            ui.txtTimeout[row]->selectAll();
            QTest::keyClick(ui.txtTimeout[row], Qt::Key_Backspace);
            EXPECT_TRUE(ui.txtTimeout[row]->text().isEmpty());
        }
        ui.cmdOK->click();
    });
    EXPECT_EQ(settings, Record(45, 300, 30, 30));
}

// The dialog opened from the main window's File menu.
class frmMainOptionTest : public MainWindowFixture {
protected:
    // The menu counterpart of ShowWith: the record is the window's own, so results are read from
    // the window and its drivers. The act must close the dialog here too.
    void Options(const std::function<void(const OptionControls&)>& act) const
    {
        WhenModal<frmOption>([act](frmOption* form) { act(OptionControls(form)); });
        window->Controls().mnuTool_Option->trigger();
    }
};

TEST_F(frmMainOptionTest, OKTakesEffectAtOnceAndReachesTheFileOnlyAtTheUnload)
{
    Options([](const OptionControls& ui) {
        ui.chkNewIE->click();
        ui.chkDetailedLog->click();
        ui.Type(0, "60");
        ui.cmdOK->click();
    });
    EXPECT_EQ(Step(0)->text(), QStringLiteral("ログイン"));
    // The record holds seconds and the driver milliseconds: 60 becomes 60000.
    EXPECT_EQ(driver->TimeoutMs(), 60000);
    EXPECT_TRUE(driver->Detailed());
    EXPECT_TRUE(window->Settings().NewIe);
    // Has to be checked before the close below, which writes the file.
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("SysData/Quilmo.ini"))));
    Press(0);
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("Login 1")});

    window->close();
    const QByteArray saved = folder.Read(QStringLiteral("SysData/Quilmo.ini"));
    // The line ends on both sides make each entry match as a whole line, so a timeout of 600 would
    // not pass for 60.
    for (const char* line : {"\r\nNewIe = 1\r\n", "\r\nDetailedLog = 1\r\n", "\r\nOfficialTimeout = 60\r\n"})
        EXPECT_TRUE(saved.contains(line)) << line;
}

TEST_F(frmMainOptionTest, EachSitesTimeOutReachesItsOwnDriver)
{
    Options([](const OptionControls& ui) {
        ui.Type(1, "40");
        ui.Type(2, "50");
        ui.Type(3, "70");
        ui.chkDetailedLog->click();
        ui.cmdOK->click();
    });
    // Row 0 was not typed into, so the official driver keeps its 30 seconds while the other three
    // get their own values.
    EXPECT_EQ(driver->TimeoutMs(), 30000);
    EXPECT_EQ(rbank->TimeoutMs(), 40000);
    EXPECT_EQ(jnb->TimeoutMs(), 50000);
    EXPECT_EQ(rtoto->TimeoutMs(), 70000);
    EXPECT_TRUE(rbank->Detailed());
    EXPECT_TRUE(jnb->Detailed());
    EXPECT_TRUE(rtoto->Detailed());
}

TEST_F(frmMainOptionTest, CancelSetsTheDriversAgainFromTheUnchangedRecord)
{
    // Sets the driver apart from the record on purpose. After Cancel it must be back at 30000 and
    // not detailed, which shows that the window applied the record again; had it done nothing,
    // these values would remain.
    driver->Timeout(5);
    driver->DetailedLog(true);
    const MainSettings before = window->Settings();
    Options([](const OptionControls& ui) {
        ui.chkNewIE->click();
        ui.Type(0, "90");
        ui.cmdCancel->click();
    });
    EXPECT_EQ(window->Settings(), before);
    EXPECT_EQ(Step(0)->text(), QStringLiteral("IE 検索"));
    EXPECT_EQ(driver->TimeoutMs(), 30000);
    EXPECT_FALSE(driver->Detailed());
}

}
