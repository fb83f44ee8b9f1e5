/*
 * Carries the shared steps of the guided purchase tests: browser and settings come up before the
 * window, a file is handed to its dialog, and the finished purchase is checked.
 */
#include "GuidedSiteTest.h"

void GuidedSiteTest::TearDown()
{
    // The window goes first, as its drivers work through the browser.
    window.reset();
    chromium.reset();
}

void GuidedSiteTest::Load(const QByteArray& settings, const SiteDriverFactory& drivers)
{
    chromium.emplace();
    folder.Write(QStringLiteral("SysData/Quilmo.ini"), settings);
    window = std::make_unique<frmMain>(drivers);
    window->show();
}

void GuidedSiteTest::OpenFile(const QString& name)
{
    const QString path = QStringLiteral("UserData/") + name;
    folder.Write(path, EndToEnd::PredictionFile());
    // Queued before the click, because the dialog opens inside it.
    dialogs.Answer(folder.File(path));
    Step(2)->click();
}

void GuidedSiteTest::ExpectBothSheetsBought(int32_t lastMarker) const
{
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(EndToEnd::SendStatus(*window, row), QStringLiteral("正常")) << row;
        EXPECT_TRUE(EndToEnd::Complete(*window, row)) << row;
    }
    EXPECT_EQ(window->GuideIndex(), lastMarker);
    EXPECT_TRUE(boxes.Boxes().empty());
}
