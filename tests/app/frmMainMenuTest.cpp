#include "MainWindowFixture.h"

#include "MakerAddresses.h"

#include <QAction>
#include <QDesktopServices>
#include <QList>
#include <QUrl>

namespace {

// Takes the addresses the program hands to the desktop, so no browser starts.
class AddressRecorder : public QObject {
    Q_OBJECT
public:
    AddressRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~AddressRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    Q_INVOKABLE void Open(const QUrl& url) { opened << url; }

    QList<QUrl> opened;
};

using frmMainMenuTest = MainWindowFixture;

TEST_F(frmMainMenuTest, TheHelpMenuOpensTheOnlineManual)
{
    AddressRecorder desktop;
    window->Controls().mnuHelp_Help->trigger();
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(MakerAddresses::OnlineManual)});
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(frmMainMenuTest, TheEndCommandUnloadsTheWindowWithoutAsking)
{
    LogIn();
    window->Controls().mnuFile_End->trigger();
    EXPECT_TRUE(window->Unloading());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(driver->Running());
    EXPECT_EQ(boxes.Count(), 0u);
}

}

#include "frmMainMenuTest.moc"
