/*
 * Builds the real main window around recording drivers and works it through its buttons, menu and
 * keys. The drivers are handed to the window by owning pointers, while the fixture keeps plain
 * pointers to them, renewed at each load. The answer to a box or dialog is scripted before the
 * action that asks for it.
 */
#include "MainWindowFixture.h"

#include "PictureBox.h"
#include "clsGridKq.h"
#include "clsTotoGrid.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

namespace {

// Makes the fake, keeping a pointer to it.
template <typename Fake, typename Driver>
void Make(std::unique_ptr<Driver>& slot, Fake*& fake)
{
    auto made = std::make_unique<Fake>();
    // Taken before the move, which leaves made empty.
    fake = made.get();
    slot = std::move(made);
}

}

void MainWindowFixture::LoadWindow()
{
    window.reset();
    window = std::make_unique<frmMain>([this] {
        SiteDrivers drivers;
        Make(drivers.official, driver);
        Make(drivers.rbank, rbank);
        Make(drivers.jnb, jnb);
        Make(drivers.rtoto, rtoto);
        return drivers;
    });
    window->show();
}

void MainWindowFixture::TearDown()
{
    // A derived fixture's members are destroyed before this class's, so the window goes here,
    // while they still exist.
    window.reset();
}

QString MainWindowFixture::StepsEnabled() const
{
    // Step k stands at index k - 1, as button 0 is left out: only step 2 enabled gives "01000".
    QString text;
    for (int k = 1; k < frmMainUi::StepCount; ++k)
        text += Step(k)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QStringList MainWindowFixture::LogTexts() const
{
    QStringList texts;
    const QListWidget* list = window->Controls().lstMessage;
    for (int k = 0; k < list->count(); ++k)
        texts << list->item(k)->text().mid(9);
    return texts;
}

DriverRecorder& MainWindowFixture::Recorder(int32_t site) const
{
    switch (site) {
    case frmMain::SiteRBank:
        return *rbank;
    case frmMain::SiteJNB:
        return *jnb;
    case frmMain::SiteRtoto:
        return *rtoto;
    default:
        return *driver;
    }
}

void MainWindowFixture::ChooseSite(int32_t site)
{
    if (window->AccessSite() == site)
        return;
    boxes.Answer(MsgBox::Yes);
    window->Controls().mnuPurchaseSite[site - 1]->trigger();
}

void MainWindowFixture::LogIn()
{
    DriverRecorder& site = Recorder(window->AccessSite());
    site.Result = true;
    Press(0);
    // Later checks see only the calls made after the login; Result stays true.
    site.Calls.clear();
}

QString MainWindowFixture::WriteTotoCsv(const QString& name, int entries) const
{
    QByteArray text;
    for (int k = 0; k < entries; ++k) {
        // Entry k has (k + p) mod 3 at position p: entry 0 starts 0,1,2 and entry 1 starts 1,2,0,
        // so neighbouring rows differ.
        QStringList marks;
        for (int p = 0; p < 13; ++p)
            marks << QString::number((k + p) % 3);
        text += marks.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    folder.Write(name, text);
    return folder.File(name);
}

void MainWindowFixture::Open(const QString& path)
{
    dialogs.Answer(path);
    // A failure here ends only this function; the calling test goes on.
    ASSERT_TRUE(window->DataFileOpen());
}

void MainWindowFixture::SelectSheet(int row) const
{
    // The keys go to the body's drawing surface, the one picture box of the body that shows.
    QWidget* body = window->Controls().picGrid;
    for (PictureBox* surface : body->findChildren<PictureBox*>()) {
        if (!surface->isVisibleTo(body))
            continue;
        QTest::keyClick(surface, Qt::Key_Home);
        // Rows count from 1: row 3 takes Home and two Downs.
        for (int k = 1; k < row; ++k)
            QTest::keyClick(surface, Qt::Key_Down);
        EXPECT_EQ(window->TotoGrid().Body().SelectNo(), row);
        return;
    }
    ADD_FAILURE() << "no drawing surface";
}
