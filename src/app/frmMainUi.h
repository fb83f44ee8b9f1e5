/*
 * Holds plain pointers to the main window's controls, which setupUi creates and the window's own
 * code then reads and changes directly. The pointers own nothing: Qt deletes the widgets with
 * their parents, so none may be used before setupUi or after the window is gone.
 */
#pragma once

#include <QString>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class PictureBox;

// Every control and menu of the main window, placed as the window is drawn; the window holds the behaviour.
class frmMainUi {
public:
    // NextStep in frmMainSteps.cpp is sized by this too. A larger count would fill its new entries
    // with 0, the login step, until they are given their own values.
    static constexpr int StepCount = 6;
    static constexpr int SiteCount = 4;

    void setupUi(QMainWindow* window);
    // Once the sheet list is drawn: Tab goes through the controls as they are seen.
    void SetTabOrder(QWidget* sheetList) const;

    QWidget* client = nullptr;

    std::array<QPushButton*, StepCount> cmdAccess{};
    std::array<QLabel*, StepCount> imgMark{};
    QWidget* Picture1 = nullptr;
    std::array<QLabel*, 2> imgMarker{};
    QLabel* img32 = nullptr;
    QLabel* img16 = nullptr;
    QPushButton* cmdGuide = nullptr;

    QLabel* lblKaisaikai = nullptr;
    QLineEdit* txtNo = nullptr;
    // The entry's position is what counts: KujiSelect passes the index plus 1 as the kind, while
    // cmbKumi's index goes on unchanged. Reordering the entries changes what is sent.
    QComboBox* cmbType = nullptr;
    QComboBox* cmbKumi = nullptr;

    QListWidget* lstMessage = nullptr;
    PictureBox* picGridTop = nullptr;
    PictureBox* picGrid = nullptr;

    QLabel* lblPurchase = nullptr;
    std::array<QFrame*, SiteCount> picHead{};
    std::array<QRadioButton*, 2> optOType{};
    QPushButton* cmdAuto = nullptr;
    QLabel* imgOfficial = nullptr;
    QCheckBox* chkPointUse = nullptr;
    // The step dispatch reaches a site's box through a pointer to member, so these boxes must stay
    // public.
    QCheckBox* chkAutoGuide = nullptr;
    QLabel* imgRbank = nullptr;
    QCheckBox* chkAutoGuideJNB = nullptr;
    QLabel* imgJNB = nullptr;
    QCheckBox* chkAutoGuideRtoto = nullptr;
    std::array<QRadioButton*, 2> optPay{};
    QLabel* imgRtoto = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Shape1 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFile_Open = nullptr;
    QAction* mnuFile_S1 = nullptr;
    QAction* mnuFile_LogSave = nullptr;
    QAction* mnuFile_S2 = nullptr;
    QAction* mnuTool_Option = nullptr;
    QAction* mnuFile_S3 = nullptr;
    QAction* mnuFile_End = nullptr;
    QMenu* mnuPurchase = nullptr;
    std::array<QAction*, SiteCount> mnuPurchaseSite{};
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelp_Help = nullptr;
    QAction* mnuHelp_S1 = nullptr;
    QAction* mnuHelp_Version = nullptr;

private:
    void SetupSteps();
    void SetupRoundAndKind();
    void SetupPanels();
    void SetupMenus(QMainWindow* window);
};
