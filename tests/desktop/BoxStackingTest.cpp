/*
 * Opens message boxes and dialogs from the real main window and asks the window manager whether
 * each stands above it. The fixture shows the window and waits until it is managed and active;
 * each case then opens one box, which a handler inspects and rejects while it is modal. A last
 * test checks the window's own place on the desktop.
 */
#include "DesktopExpect.h"
#include "HeadlessChromium.h"
#include "MsgBox.h"
#include "TempAppFolder.h"
#include "TestCaseName.h"
#include "WhenModal.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct BoxCase {
    const char* name;
    // Opens the box from the main window; returns when it is answered.
    std::function<void(frmMain&)> open;

    // GoogleTest prints a failing case by its name instead of by the bytes of the struct.
    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

// The real main window, topmost and active, with the real boxes and dialogs.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<frmMain>();
        window->show();
        ASSERT_TRUE(WaitManaged(view, window.get()));
        window->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    }
    void TearDown() override { window.reset(); }

    TempAppFolder folder;
    WindowManagerView view;
    std::unique_ptr<frmMain> window;
};

class BoxStackingTest : public MainWindowTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxStackingTest, EveryBoxStandsAboveTheTopmostMainWindow)
{
    // Without a topmost main window the comparison would prove less, so the test ends here.
    ASSERT_TRUE(view.StaysOnTop(window->winId()));
    bool seen = false;
    // The handler is set before the box opens, because open returns only once the box is answered.
    // Rejecting it lets the test go on, and seen shows that the handler ran at all.
    WhenModal<QDialog>([&](QDialog* box) {
        ExpectStackedAbove(view, box, window.get());
        seen = true;
        box->reject();
    });
    GetParam().open(*window);
    EXPECT_TRUE(seen);
}

const BoxCase BoxCases[] = {
    {"Warning", [](frmMain&) { MsgBox::Show(QStringLiteral("CSVタイプを判断できません"), MsgBox::Exclamation); }},
    {"Question", [](frmMain& w) { w.Controls().mnuPurchaseSite[1]->trigger(); }},
    {"OpenDialog", [](frmMain& w) { w.Controls().mnuFile_Open->trigger(); }},
    {"SaveDialog", [](frmMain& w) { w.Controls().mnuFile_LogSave->trigger(); }},
    {"Options", [](frmMain& w) { w.Controls().mnuTool_Option->trigger(); }},
    {"About", [](frmMain& w) { w.Controls().mnuHelp_Version->trigger(); }},
};
INSTANTIATE_TEST_SUITE_P(Boxes, BoxStackingTest, ::testing::ValuesIn(BoxCases),
                         [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(MainWindowTest, TheMainWindowStandsAtTheWorkAreasTopLeft)
{
    EXPECT_EQ(view.Frame(window->winId()).topLeft(), view.WorkArea().topLeft());
}

}
