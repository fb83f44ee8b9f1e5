/*
 * Runs the program's start-up through basMain::Main and checks what is on screen during and after
 * it. The splash is up only inside that call, so the tests look at that time from a timer or a
 * message box handler that runs while Main does. The temporary program folder is declared before
 * the window, so the window is destroyed first.
 */
#include "basMain.h"

#include "App.h"
#include "MsgBox.h"
#include "MsgBoxResponder.h"
#include "ShownWindow.h"
#include "TempAppFolder.h"
#include "basStandard.h"
#include "frmLoadKq.h"
#include "frmMain.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(basMainTest, TheSplashStaysUpForMoreThanASecondAndTheMainWindowIsLive)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    const std::unique_ptr<frmMain> window = basMain::Main();
    // The comparison is strict: a reading of exactly 1000 ms fails.
    EXPECT_GT(basStandard::StopwatchSeconds(), Currency::FromMilliseconds(1000));
    EXPECT_EQ(ShownWindow<frmLoadKq>(), nullptr);
    EXPECT_EQ(ShownWindow<frmMain>(), window.get());
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("SysData/QuilmoSettings.ini"))))
        << "the official store's settings are loaded, and written when missing";
}

TEST(basMainTest, AWindowClosedWhileTheSplashIsUpIsUnloadedWhenStartUpReturns)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    // The user closes the window as soon as it shows, however long start-up takes to show it.
    QTimer closer;
    // Main hands the window over only when it returns, so the timer has to look for it. Ticks
    // before it shows find null and do nothing; the first that finds it closes it and stops the
    // timer, so a stopped timer afterwards proves that the close happened during start-up.
    QObject::connect(&closer, &QTimer::timeout, [&closer] {
        if (frmMain* window = ShownWindow<frmMain>()) {
            window->close();
            closer.stop();
        }
    });
    closer.start(10);
    const std::unique_ptr<frmMain> window = basMain::Main();
    ASSERT_FALSE(closer.isActive()) << "the window never showed while the splash was up";
    EXPECT_TRUE(window->Unloading()) << "the program's start ends at once instead of waiting for a quit that never comes";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ShownWindow<frmLoadKq>(), nullptr);
}

TEST(basMainTest, TheSplashShowsTheLegalNotice)
{
    const frmLoadKq splash;
    EXPECT_EQ(splash.lblCopyright()->text(), App::LegalCopyright());
}

// A process whose program file is named like Rapport's service counts as Rapport.
TEST(basMainTest, RapportRunningIsWarnedOfWhileTheSplashIsUpAndStartUpGoesOn)
{
    TempAppFolder folder;
    QTemporaryDir programs;
    const QString rapport = programs.filePath(QStringLiteral("xRapportService.exe"));
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), rapport));
    QProcess process;
    process.start(rapport, {QStringLiteral("30")});
    ASSERT_TRUE(process.waitForStarted());

    QStringList texts;
    // Both flags start at the opposite of the expected value, so the test fails if no box is ever
    // shown.
    bool splashUp = false;
    bool mainWindowUp = true;
    const MsgBox::Handler previous = MsgBox::SetHandler([&](const QString& text, int32_t style, const QString& title) {
        texts << text;
        EXPECT_EQ(style, MsgBox::Exclamation);
        EXPECT_TRUE(title.isEmpty() || title == App::Title());
        splashUp = ShownWindow<frmLoadKq>() != nullptr;
        mainWindowUp = ShownWindow<frmMain>() != nullptr;
        return MsgBox::Ok;
    });
    const std::unique_ptr<frmMain> window = basMain::Main();
    // The handler refers to locals of this test, so it must not stay installed after they are
    // gone.
    MsgBox::SetHandler(previous);
    process.kill();
    process.waitForFinished();

    EXPECT_EQ(texts, QStringList{QStringLiteral("Rapportが起動されているため Quilmoが正常に動作しません。\r\n"
                                                "Quilmoを実行するには Rapportの動作を停止させて下さい。")});
    EXPECT_TRUE(splashUp);
    EXPECT_FALSE(mainWindowUp);
    EXPECT_TRUE(window->isVisible());
}

}
