/*
 * Checks the about box, opened from the main window's Help menu or directly with another owner:
 * its texts, its modal and topmost state, and the links it hands to the desktop. The checks on the
 * open box run in an act passed to WhenModal, and that act also closes it. Checks placed after the
 * opening see the state once the box is gone.
 */
#include "MainWindowFixture.h"

#include "App.h"
#include "DesktopRecorder.h"
#include "MakerAddresses.h"
#include "WhenModal.h"
#include "frmAboutKq.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <functional>

namespace {

using frmAboutKqTest = MainWindowFixture;

QLabel* LabelOf(const frmAboutKq* form, const char* name)
{
    return form->findChild<QLabel*>(QLatin1String(name));
}

QStringList Texts(const frmAboutKq* form)
{
    // The window title comes first and the labels follow in the order of the list below, which
    // Expected must match entry by entry.
    QStringList texts{form->windowTitle()};
    for (const char* name : {"lblTitle", "lblVersion", "lblCopyright", "lblMail", "lblWeb"})
        texts << LabelOf(form, name)->text();
    return texts;
}

// Opens the about box from the Help menu and runs the act inside it; the act must close it.
void OpenFrom(const frmMain& window, const std::function<void(frmAboutKq*)>& act)
{
    // Registered first, since the trigger returns only after the modal box has closed, and the act
    // is what closes it.
    WhenModal<frmAboutKq>(act);
    window.Controls().mnuHelp_Version->trigger();
}

const QStringList Expected{QStringLiteral(" バージョン情報"), QStringLiteral("Quilmo"),
                           QStringLiteral("Version 2.00 [Final Version]"), App::LegalCopyright(),
                           QStringLiteral("MAIL: ") + MakerAddresses::Mail, QStringLiteral("WEB : ") + MakerAddresses::Web};

TEST_F(frmAboutKqTest, TheHelpMenuShowsTheTextsOverTheMainWindowTopmostAndModal)
{
    OpenFrom(*window, [this](frmAboutKq* form) {
        EXPECT_EQ(Texts(form), Expected);
        EXPECT_EQ(form->parentWidget(), window.get());
        EXPECT_TRUE(form->isModal());
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "the main window is topmost";
        EXPECT_FALSE(LabelOf(form, "imgApp")->pixmap().isNull());
        form->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->findChildren<frmAboutKq*>().isEmpty()) << "the box is unloaded";
}

TEST_F(frmAboutKqTest, EachLinkGoesToTheShellAtEveryClickAndTheBoxStaysOpen)
{
    DesktopRecorder desktop;
    OpenFrom(*window, [&desktop](frmAboutKq* form) {
        // The second round shows that a link still works once it has been clicked: four clicks
        // must give web, mail, web, mail.
        for (int k = 0; k < 2; ++k) {
            QTest::mouseClick(LabelOf(form, "lblWeb"), Qt::LeftButton);
            QTest::mouseClick(LabelOf(form, "lblMail"), Qt::LeftButton);
        }
        EXPECT_EQ(QApplication::activeModalWidget(), form);
        EXPECT_TRUE(form->isVisible());
        form->close();
    });
    const QUrl web(MakerAddresses::Web);
    const QUrl mail(QStringLiteral("mailto:") + MakerAddresses::Mail);
    EXPECT_EQ(desktop.opened, (QList<QUrl>{web, mail, web, mail}));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(frmAboutKqTest, ASecondOpeningShowsTheSameTexts)
{
    for (int k = 0; k < 2; ++k) {
        OpenFrom(*window, [](frmAboutKq* form) {
            EXPECT_EQ(Texts(form), Expected);
            form->close();
        });
    }
}

TEST(frmAboutKqOwnerTest, AnOwnerThatIsNotTopmostGivesABoxThatIsNotEither)
{
    // A plain QWidget has no topmost flag, so the box must follow its owner instead of setting the
    // flag in every case.
    QWidget owner;
    owner.show();
    WhenModal<frmAboutKq>([](frmAboutKq* form) {
        EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(LabelOf(form, "lblVersion")->text(), QStringLiteral("Version 3.10.2 [Final Version]"));
        form->close();
    });
    // The version is an argument here, so the label must show 3.10.2 and not the 2.00 expected
    // from the Help menu.
    frmAboutKq::ShowForm(&owner, QStringLiteral("3.10.2"));
}

}
