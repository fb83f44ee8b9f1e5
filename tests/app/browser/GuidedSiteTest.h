#pragma once

#include "EndToEnd.h"
#include "FileDialogResponder.h"
#include "HeadlessChromium.h"
#include "MsgBoxResponder.h"
#include "TempAppFolder.h"
#include "frmMain.h"

#include <QByteArray>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The real main window in headless Chromium against the fake site of a bank or of Rakuten toto, whose
// steps go on by themselves. The test declares its site's servers; the browser starts after them and
// goes before them.
class GuidedSiteTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Starts the browser, then loads the window on the user's settings with the test's driver.
    void Load(const QByteArray& settings, const SiteDriverFactory& drivers);
    [[nodiscard]] QPushButton* Step(int step) const { return window->Controls().cmdAccess[step]; }
    // Step 2 opens the two-sheet file of that name from the user's folder.
    void OpenFile(const QString& name);
    // Both sheets recorded as sent and complete, the guide where the site leaves it, and no box asked.
    void ExpectBothSheetsBought(int32_t lastMarker) const;

    TempAppFolder folder;
    MsgBoxResponder boxes;
    FileDialogResponder dialogs;
    std::optional<HeadlessChromium> chromium;
    std::unique_ptr<frmMain> window;
};
