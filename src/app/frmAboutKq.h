#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class LinkLabel;

// The about box: the program's picture, title, version and legal notice, and links to the maker's
// mail address and web page.
class frmAboutKq : public QDialog {
    Q_OBJECT
public:
    // Shows the box modally over the owner, topmost when the owner is, and unloads it when it closes.
    static void ShowForm(QWidget* objOwnerForm, const QString& strVersion);

private:
    explicit frmAboutKq(QWidget* owner);

    void lblMail_Click();
    void lblWeb_Click();
    void cmdOK_Click();

    QLabel* imgApp = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    LinkLabel* lblMail = nullptr;
    LinkLabel* lblWeb = nullptr;
    QPushButton* cmdOK = nullptr;
};
