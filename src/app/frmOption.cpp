/*
 * Builds the options dialog and runs it modally on a private copy of the settings. ShowForm drives
 * it: it fills the copy, lets Form_Load attach the edit helpers and show the values, waits in
 * exec, then hands the copy back. The button handlers end that wait, and OK first writes the
 * fields into the copy. One row index ties together each site's name, field, helpers and setting.
 */
#include "frmOption.h"

#include "DialogOwner.h"
#include "clsNumberEdit.h"
#include "clsUpDown.h"
#include "clsWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int BaseWidth = 360;
constexpr int Margin = 12;
constexpr int RowTop = 84;
constexpr int RowPitch = 48;
constexpr int FieldWidth = 64;
constexpr int ButtonWidth = 96;

// The order must match siteLabels and SiteTimeouts, or a time-out would be shown and stored under
// another site's name.
const std::array<const char16_t*, frmOption::RowCount> SiteNames{u"オフィシャル", u"楽天銀行", u"ジャパンネット銀行", u"楽天toto"};

// Works for controls whose constructor takes a caption and a parent. The parent owns the result,
// so callers keep a plain pointer.
template <typename Control>
Control* Place(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* control = new Control(caption, parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

}

frmOption::frmOption()
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral(" Quilmo オプション"));
    const int baseHeight = RowTop + RowCount * RowPitch;
    picBase = new QFrame(this);
    picBase->setObjectName(QStringLiteral("picBase"));
    picBase->setGeometry(0, 0, BaseWidth, baseHeight);
    lblALL = Place<QLabel>(picBase, QStringLiteral("lblALL"), QStringLiteral("共通"), {Margin, 8, 120, 20});
    chkNewIE = Place<QCheckBox>(picBase, QStringLiteral("chkNewIE"), QStringLiteral(" 新規にIEを起動する"), {Margin, 30, BaseWidth - 2 * Margin, 22});
    chkDetailedLog = Place<QCheckBox>(picBase, QStringLiteral("chkDetailedLog"), QStringLiteral(" 詳細なログを記録する（チェックしないことを推奨）"),
                                      {Margin, 54, BaseWidth - 2 * Margin, 22});
    static const char16_t* const siteLabels[] = {u"lblOfficial", u"lblRBank", u"lblJNB", u"lblRtoto"};
    for (int row = 0; row < RowCount; ++row) {
        const int top = RowTop + row * RowPitch;
        lblSite[row] = Place<QLabel>(picBase, QString::fromUtf16(siteLabels[row]), QString::fromUtf16(SiteNames[row]), {Margin, top, 200, 20});
        txtTimeout[row] = new QLineEdit(picBase);
        txtTimeout[row]->setObjectName(QStringLiteral("txtTimeout%1").arg(row + 1));
        txtTimeout[row]->setGeometry(Margin, top + 20, FieldWidth, 24);
        lblTimeout[row] = Place<QLabel>(picBase, QStringLiteral("lblTimeout%1").arg(row + 1), QStringLiteral("秒でタイムアウトする（30秒を推奨）"),
                                        {Margin + FieldWidth + 8, top + 22, BaseWidth - FieldWidth - 2 * Margin - 8, 20});
    }
    const int buttonTop = baseHeight + 8;
    cmdOK = Place<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {BaseWidth - 2 * ButtonWidth - Margin - 8, buttonTop, ButtonWidth, 26});
    cmdCancel = Place<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("キャンセル"), {BaseWidth - ButtonWidth - Margin, buttonTop, ButtonWidth, 26});
    // The base is 84 + 4 * 48 = 276 high, the buttons start at 284, and the dialog ends at 322.
    // Another row makes it grow by 48.
    setFixedSize(BaseWidth, buttonTop + 26 + Margin);
    connect(cmdOK, &QPushButton::clicked, this, &frmOption::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOption::cmdCancel_Click);
}

// Defined here, where the helper classes are complete, since the header only declares them and
// unique_ptr needs the full type to delete. The helpers go before the base class deletes the child
// widgets, so the fields outlive them.
frmOption::~frmOption() = default;

void frmOption::ShowForm(MainSettings& settings)
{
    frmOption form;
    // Owned by the window it was opened from, so it stays above that topmost window.
    DialogOwner::Adopt(form);
    // Must come before Form_Load, which reads the copy to fill the fields.
    form.Settings = settings;
    form.Form_Load();
    form.exec();
    settings = form.Settings;
}

void frmOption::Form_Load()
{
    cWindow = std::make_unique<clsWindow>();
    for (int row = 0; row < RowCount; ++row) {
        cNumberEdit[row] = std::make_unique<clsNumberEdit>();
        cUpDown[row] = std::make_unique<clsUpDown>();
    }
    cWindow->SetTopMost(this, true);
    for (int row = 0; row < RowCount; ++row) {
        cNumberEdit[row]->Initialize(txtTimeout[row]);
        cNumberEdit[row]->InitializeValue(MainSettings::TimeoutMax, MainSettings::TimeoutMin, MainSettings::TimeoutMin);
        cUpDown[row]->CreateControl(picBase, txtTimeout[row], MainSettings::TimeoutMax, MainSettings::TimeoutMin,
                                    MainSettings::TimeoutMin);
    }
    // The texts go in last, once the helpers know their field and limits. The opening value is
    // read back from the field rather than taken from the settings, so it is the number the helper
    // itself reports.
    for (int row = 0; row < RowCount; ++row) {
        cNumberEdit[row]->SetText(QString::number(Settings.*SiteTimeouts.at(row)));
        m_Opened[row] = cNumberEdit[row]->Value();
    }
    chkNewIE->setChecked(Settings.NewIe);
    chkDetailedLog->setChecked(Settings.DetailedLog);
}

int32_t frmOption::TimeoutOf(int row) const
{
    // An emptied field reads as -1, which would make every wait of the site time out at once.
    const int32_t value = cNumberEdit[row]->Value();
    // Opened at 30 and then emptied, the field gives -1 and the row keeps 30; with 45 typed it
    // gives 45. Zero is not replaced, as only negative values are.
    return value < 0 ? m_Opened[row] : value;
}

void frmOption::cmdOK_Click()
{
    Settings.NewIe = chkNewIE->checkState() == Qt::Checked;
    Settings.DetailedLog = chkDetailedLog->checkState() == Qt::Checked;
    for (int row = 0; row < RowCount; ++row)
        Settings.*SiteTimeouts.at(row) = TimeoutOf(row);
    // Ends exec in ShowForm, so the copy must be complete by now.
    accept();
}

void frmOption::cmdCancel_Click()
{
    // The copy still holds the values it came with, so handing it back changes nothing.
    reject();
}
