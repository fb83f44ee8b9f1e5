#include "frmAboutKq.h"

#include "App.h"
#include "LinkLabel.h"
#include "MakerAddresses.h"
#include "Pictures.h"
#include "clsShell.h"
#include "clsWindow.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int TextLeft = 96;
constexpr int TextWidth = 280;
constexpr int LineHeight = 22;

// One template places plain labels and links alike in the text column; the parent owns the label
// returned.
template <typename Label>
Label* TextLabel(QWidget* parent, const QString& name, int top)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setGeometry(TextLeft, top, TextWidth, LineHeight);
    return label;
}

}

frmAboutKq::frmAboutKq(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAboutKq"));
    setWindowTitle(QStringLiteral(" バージョン情報"));
    imgApp = new QLabel(this);
    imgApp->setObjectName(QStringLiteral("imgApp"));
    imgApp->setPixmap(Pictures::AppIcon(32));
    imgApp->setGeometry(24, 20, 48, 48);
    lblTitle = TextLabel<QLabel>(this, QStringLiteral("lblTitle"), 16);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblVersion = TextLabel<QLabel>(this, QStringLiteral("lblVersion"), 16 + LineHeight);
    lblCopyright = TextLabel<QLabel>(this, QStringLiteral("lblCopyright"), 16 + 2 * LineHeight);
    lblMail = TextLabel<LinkLabel>(this, QStringLiteral("lblMail"), 24 + 3 * LineHeight);
    lblMail->setText(QStringLiteral("MAIL: ") + MakerAddresses::Mail);
    lblWeb = TextLabel<LinkLabel>(this, QStringLiteral("lblWeb"), 24 + 4 * LineHeight);
    lblWeb->setText(QStringLiteral("WEB : ") + MakerAddresses::Web);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TextLeft + TextWidth - 96, 32 + 5 * LineHeight, 96, 26);
    cmdOK->setDefault(true);
    // The height follows the button: its top is 142 and QRect::bottom is top + height - 1, so 167
    // + 16 gives 183.
    setFixedSize(TextLeft + TextWidth + 16, cmdOK->geometry().bottom() + 16);
    connect(lblMail, &LinkLabel::Click, this, &frmAboutKq::lblMail_Click);
    connect(lblWeb, &LinkLabel::Click, this, &frmAboutKq::lblWeb_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAboutKq::cmdOK_Click);
}

void frmAboutKq::ShowForm(QWidget* objOwnerForm, const QString& strVersion)
{
    frmAboutKq form(objOwnerForm);
    const clsWindow window;
    // A normal form could open behind an owner that is kept on top, and being modal it would block
    // that owner while hidden.
    if (window.GetTopMost(objOwnerForm))
        window.SetTopMost(&form, true);
    form.lblTitle->setText(App::Title());
    form.lblVersion->setText(QStringLiteral("Version ") + strVersion + QStringLiteral(" ") + QStringLiteral("[Final Version]"));
    form.lblCopyright->setText(App::LegalCopyright());
    form.exec();
}

void frmAboutKq::lblMail_Click()
{
    (void)clsShell().ShellX(QStringLiteral("mailto:") + MakerAddresses::Mail, 1, false);
}

void frmAboutKq::lblWeb_Click()
{
    (void)clsShell().ShellX(MakerAddresses::Web, 1, false);
}

void frmAboutKq::cmdOK_Click()
{
    accept();
}
