#include "clsTotoGrid.h"

#include "Colors.h"
#include "ErrorReporter.h"
#include "MsgBox.h"
#include "RuntimeError.h"
#include "clsGrid.h"
#include "clsGridKq.h"
#include "clsTotoFileCsv.h"
#include "clsTotoFileQlm.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

const QString ClassText = QStringLiteral("clsTotoGrid");
constexpr int32_t Columns = 4;
constexpr int32_t VisibleRows = 9;
constexpr int32_t DefaultColWidth = 30;
constexpr int32_t DefaultRowHeight = 20;
// The body's vertical scroll bar is a 16-bit property that reaches first rows up to 32,767, so the list shows
// at most 32,775 sheets. A reader stops at the first entry past them, which the body then refuses, so a
// huge file costs no more than the entries a list can show.
constexpr int32_t MaxSheets = std::numeric_limits<int16_t>::max() + VisibleRows - 1;
constexpr int32_t MaxEntries = MaxSheets * Lottery::SheetSize;
// Screen pixels as they stand, not scaled like the defaults.
constexpr std::array<int32_t, Columns> ColWidths = {30, 20, 40, 40};

enum Column : int32_t { ColNo = 1, ColCount = 2, ColSend = 3, ColDone = 4 };

const QString Taken = QStringLiteral("...");
const QString Sent = QStringLiteral("正常");
const QString Failed = QStringLiteral("失敗");
const QString Complete = QStringLiteral("完了");

// The second button is No, so pressing Enter by reflex does not send or buy twice.
constexpr int32_t QuestionNoDefault = MsgBox::YesNo | MsgBox::Exclamation | MsgBox::DefaultButton2;

// Header and body are different grid classes; one template gives both the same widths, so their
// columns line up.
template <class Grid>
void SetColumnWidths(Grid& grid)
{
    for (int32_t column = 1; column <= Columns; ++column)
        grid.SetColWidth(column, ColWidths[column - 1]);
}

}

// Constructor and destructor are defined here because the header only forward-declares the grids
// and readers, and unique_ptr needs the complete types to delete them.
clsTotoGrid::clsTotoGrid() = default;

clsTotoGrid::~clsTotoGrid() = default;

void clsTotoGrid::Initialize(PictureBox* objTop, PictureBox* objPictureBox)
{
    HeaderGrid = std::make_unique<clsGrid>();
    SheetGrid = std::make_unique<clsGridKq>();
    CsvFile = std::make_unique<clsTotoFileCsv>();
    QlmFile = std::make_unique<clsTotoFileQlm>();

    HeaderGrid->Initialize(objTop);
    HeaderGrid->SetGridColRow(Columns, 1, DefaultColWidth, DefaultRowHeight);
    SetColumnWidths(*HeaderGrid);
    HeaderGrid->SetCaption(ColNo, 1, QStringLiteral("No"));
    HeaderGrid->SetCaption(ColCount, 1, QStringLiteral("口"));
    HeaderGrid->SetCaption(ColSend, 1, QStringLiteral("送信"));
    HeaderGrid->BackColorRow(1, Colors::ButtonFace);
    HeaderGrid->Refresh();
    // Only after the row and column sizes are set does the header know the size its picture box
    // must take.
    objTop->resize(qRound(HeaderGrid->Width()), qRound(HeaderGrid->Height()));

    SheetGrid->Initialize(objPictureBox);
    SheetGrid->SetGridColRow(Columns, VisibleRows, DefaultColWidth, DefaultRowHeight);
    SetColumnWidths(*SheetGrid);
    SheetGrid->SetAutoScroll(false);
    SheetGrid->SetVScroll(true);
    SheetGrid->Resize();

    ClearSheetList();
}

void clsTotoGrid::SetTopMenu(const QString& strValue)
{
    RequireInitialized();
    HeaderGrid->SetCaption(ColDone, 1, strValue);
    HeaderGrid->Refresh();
}

bool clsTotoGrid::CsvFileLoad(const QString& strFileName)
{
    RequireInitialized();
    const int32_t count = CsvFile->CsvFileLoad(strFileName, MaxEntries);
    (void)ShowSheetList(QStringLiteral("CsvFileLoad"), count, CsvFile->FileType());
    LoadedFormat = FormatCsv;
    return true;
}

bool clsTotoGrid::QlmFileLoad(const QString& strFileName, Lottery::Kaisaikai& lngKaisaikai, Lottery::Kumi& lngKumi)
{
    RequireInitialized();
    const int32_t count = QlmFile->QlmFileLoad(strFileName, MaxEntries);
    // Without sheets the list still takes the kind the file named; the main window goes by it.
    if (!ShowSheetList(QStringLiteral("QlmFileLoad"), count, QlmFile->FileType()))
        m_KujiType = QlmFile->FileType();
    lngKaisaikai = QlmFile->Kaisaikai();
    lngKumi = QlmFile->Kumi();
    LoadedFormat = FormatQlm;
    return true;
}

bool clsTotoGrid::GetCheckData(Lottery::CheckData& blnCheck, int32_t& lngPage, bool& blnCancel)
{
    RequireInitialized();
    const int32_t sel = SheetGrid->SelectNo();
    m_CurrentSheet = sel;
    if (sel == 0)
        return false;
    if (Cell(ColNo, sel).isEmpty()) {
        blnCancel = true;
        return false;
    }

    const QString status = Cell(ColSend, sel);
    if (!status.isEmpty() && status != Failed) {
        const QString question = QStringLiteral("既にNo.") + QString::number(sel) + QStringLiteral("データは送信されています。")
            + QStringLiteral("\r\n") + QStringLiteral("再度送信しますか？");
        if (MsgBox::Show(question, QuestionNoDefault) == MsgBox::No) {
            blnCancel = true;
            return false;
        }
    }

    const int32_t count = Cell(ColCount, sel).toInt();
    switch (LoadedFormat) {
    case FormatCsv:
        CsvFile->GetCheckDataPage(blnCheck, sel, count);
        break;
    case FormatQlm:
        QlmFile->GetCheckDataPage(blnCheck, sel, count);
        break;
    default:
        MsgBox::Show(QStringLiteral("処理ファイルタイプが異常です。"), MsgBox::Exclamation);
        blnCancel = true;
        return false;
    }

    SheetGrid->SetCaption(ColSend, sel, Taken);
    SheetGrid->Refresh();
    lngPage = sel;
    return true;
}

bool clsTotoGrid::SetSendDataMessage(bool blnSend)
{
    if (m_CurrentSheet == 0)
        return false;
    SheetGrid->SetCaption(ColSend, m_CurrentSheet, blnSend ? Sent : Failed);
    // The selection may have moved since the sheet was taken; Last goes by the row selected now.
    if (blnSend)
        m_Last = SheetGrid->SelectNo() >= SheetTotal;
    SheetGrid->Refresh();
    return blnSend;
}

void clsTotoGrid::NextSelect()
{
    if (m_CurrentSheet == 0)
        return;
    SheetGrid->SetCaption(ColDone, m_CurrentSheet, Complete);
    SheetGrid->SelectDown();
}

bool clsTotoGrid::KYCheck(const QString& strType)
{
    if (m_CurrentSheet == 0 || Cell(ColNo, m_CurrentSheet).isEmpty())
        return false;
    if (Cell(ColDone, m_CurrentSheet).isEmpty())
        return true;
    const QString question = QStringLiteral("既にNo.") + QString::number(m_CurrentSheet) + QStringLiteral("の") + strType
        + QStringLiteral("は完了しています。") + QStringLiteral("\r\n") + QStringLiteral("再度") + strType
        + QStringLiteral("すると重複してしまいますが、本当によろしいですか？");
    return MsgBox::Show(question, QuestionNoDefault) != MsgBox::No;
}

// An empty list has no open sheet and gives true.
bool clsTotoGrid::AllCheck()
{
    for (int32_t row = 1; row <= SheetTotal; ++row) {
        if (Cell(ColDone, row).isEmpty())
            return false;
    }
    return true;
}

// The reference holds until Initialize runs again, which replaces the grid.
const clsGrid& clsTotoGrid::Header() const
{
    RequireInitialized();
    return *HeaderGrid;
}

const clsGridKq& clsTotoGrid::Body() const
{
    RequireInitialized();
    return *SheetGrid;
}

void clsTotoGrid::RequireInitialized() const
{
    // The grids and readers exist only after Initialize; before it the members fail as unset objects do.
    if (!SheetGrid)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
}

void clsTotoGrid::ClearSheetList()
{
    SheetGrid->SetDataColRow(Columns, VisibleRows);
    SheetTotal = 0;
    m_CurrentSheet = 0;
    SheetGrid->SetSelectNo(0);
    SheetGrid->Refresh();
}

// An empty load clears the list and keeps the kind it had, and so does a load of more sheets than it can show.
bool clsTotoGrid::ShowSheetList(const QString& member, int32_t count, Lottery::KujiType kind)
{
    m_CurrentSheet = 0;
    if (count == 0) {
        ClearSheetList();
        return false;
    }
    const int32_t sheets = (count - 1) / Lottery::SheetSize + 1;
    try {
        SheetGrid->SetDataColRow(Columns, std::max(sheets, VisibleRows));
    } catch (...) {
        // More sheets than the body's scroll bar can reach: the file is not listed at all, as a file without
        // entries, so no row of the earlier list is left to send the new file's marks under its numbers.
        ErrorReporter::ShowCurrentError(ClassText, member);
        ClearSheetList();
        return false;
    }
    m_KujiType = kind;
    SheetTotal = sheets;
    const QString full = QString::number(Lottery::SheetSize);
    for (int32_t sheet = 1; sheet <= SheetTotal; ++sheet) {
        SheetGrid->SetCaption(ColNo, sheet, QString::number(sheet));
        SheetGrid->SetCaption(ColCount, sheet, full);
    }
    if (const int32_t rest = count % Lottery::SheetSize; rest != 0)
        SheetGrid->SetCaption(ColCount, SheetTotal, QString::number(rest));
    SheetGrid->SetSelectNo(1);
    SheetGrid->Resize();
    SheetGrid->Refresh();
    return true;
}

QString clsTotoGrid::Cell(int32_t column, int32_t row) const
{
    return SheetGrid->Caption(column, row);
}
