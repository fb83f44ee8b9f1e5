#pragma once

#include "MainSettings.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class clsNumberEdit;
class clsUpDown;
class clsWindow;

// The options dialog: the new browser window, the detailed log and the four sites' page time-outs.
// It edits a copy of the user settings and hands the copy back as a whole; it writes no file.
class frmOption : public QDialog {
    Q_OBJECT
public:
    static constexpr int RowCount = 4;

    // Shows the dialog modally on a copy of the settings and copies it back when the dialog has closed,
    // however it closed; only OK changes the copy.
    static void ShowForm(MainSettings& settings);

    ~frmOption() override;

private:
    frmOption();

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The row's time-out: the field's number, or the one it showed at the opening while it is empty.
    [[nodiscard]] int32_t TimeoutOf(int row) const;

    MainSettings Settings;
    std::unique_ptr<clsWindow> cWindow;
    std::array<std::unique_ptr<clsNumberEdit>, RowCount> cNumberEdit;
    std::array<std::unique_ptr<clsUpDown>, RowCount> cUpDown;
    std::array<int32_t, RowCount> m_Opened{};

    QFrame* picBase = nullptr;
    QLabel* lblALL = nullptr;
    QCheckBox* chkNewIE = nullptr;
    QCheckBox* chkDetailedLog = nullptr;
    std::array<QLabel*, RowCount> lblSite{};
    std::array<QLineEdit*, RowCount> txtTimeout{};
    std::array<QLabel*, RowCount> lblTimeout{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
