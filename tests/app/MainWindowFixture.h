#pragma once

#include "FakeJNB.h"
#include "FakeOfficial.h"
#include "FakeRBank.h"
#include "FakeRtoto.h"
#include "FileDialogResponder.h"
#include "MsgBoxResponder.h"
#include "TempAppFolder.h"
#include "frmMain.h"

#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The real main window on the offscreen platform, with a recording driver for each site, answered message
// boxes and file dialogs, and a program folder of its own.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { LoadWindow(); }
    void TearDown() override;

    // Loads a new main window, as a program start does; the one before goes without unloading.
    void LoadWindow();

    [[nodiscard]] QPushButton* Step(int index) const { return window->Controls().cmdAccess[index]; }
    void Press(int index) const { Step(index)->click(); }
    // Step buttons 1 to 5 enabled, as one text such as "00000".
    [[nodiscard]] QString StepsEnabled() const;
    // The log's texts without their time stamps.
    [[nodiscard]] QStringList LogTexts() const;
    // The recording driver of a site.
    [[nodiscard]] DriverRecorder& Recorder(int32_t site) const;
    // Changes the site through its menu, answering the question with Yes.
    void ChooseSite(int32_t site);
    // A successful login at the current site, so the page codes and steps act.
    void LogIn();
    // Writes a toto CSV file of the given number of entries into the program folder.
    [[nodiscard]] QString WriteTotoCsv(const QString& name, int entries) const;
    // Selects the sheet list's row with the user's keys.
    void SelectSheet(int row) const;
    // Opens the file through the open dialog.
    void Open(const QString& path);

    TempAppFolder folder;
    MsgBoxResponder boxes;
    FileDialogResponder dialogs;
    FakeOfficial* driver = nullptr;
    FakeRBank* rbank = nullptr;
    FakeJNB* jnb = nullptr;
    FakeRtoto* rtoto = nullptr;
    std::unique_ptr<frmMain> window;
};
