#include "clsGridKq.h"

#include "ErrorReporter.h"
#include "RuntimeError.h"
#include "UniqueControlAdder.h"
#include "VirtualKey.h"
#include "basStandard.h"
#include "clsGrid.h"

#include <algorithm>
#include <cmath>

namespace {
const QString ClassText = QStringLiteral("clsGridKq");
constexpr ColorValue White = 0xFFFFFFu;
}

// Index of a 1-based cell in vectors stored column by column: with 5 rows, column 2, row 3 gives 1
// * 5 + 2 = 7. The bounds are the set's own, not m_DataCols and m_DataRows, which may already hold
// a new size.
size_t clsGridKq::DataSet::Cell(int32_t lngCol, int32_t lngRow) const
{
    if (lngCol < 1 || lngCol > Cols || lngRow < 1 || lngRow > Rows)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    // Widened before multiplying, so the product is not formed in 32 bits.
    return static_cast<size_t>(lngCol - 1) * static_cast<size_t>(Rows) + static_cast<size_t>(lngRow - 1);
}

size_t clsGridKq::DataSet::Row(int32_t lngRow) const
{
    if (lngRow < 1 || lngRow > Rows)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return static_cast<size_t>(lngRow - 1);
}

clsGridKq::clsGridKq(QObject* parent)
    : QObject(parent)
    , cGrid(new clsGrid(this))
{
    cGrid->SetAutoFocus(true);
    // Enter and leave carry no coordinates and go straight on as signals; the other events pass
    // through handlers that translate them or act on them.
    connect(cGrid, &clsGrid::MouseEnter, this, &clsGridKq::MouseEnter);
    connect(cGrid, &clsGrid::MouseClick, this, &clsGridKq::cGrid_MouseClick);
    connect(cGrid, &clsGrid::MouseMove, this, &clsGridKq::cGrid_MouseMove);
    connect(cGrid, &clsGrid::MouseWheel, this, &clsGridKq::cGrid_MouseWheel);
    connect(cGrid, &clsGrid::MouseLeave, this, &clsGridKq::MouseLeave);
    connect(cGrid, &clsGrid::KeyDown, this, &clsGridKq::cGrid_KeyDown);
}

// The grid goes first, so its surface is unhooked before the handlers it calls are gone.
clsGridKq::~clsGridKq()
{
    delete cGrid;
}

void clsGridKq::Initialize(PictureBox* objPictureBox)
{
    // While this is set, BarChanged stores a bar's value but neither refreshes nor raises Scroll,
    // as the sizes and the data do not exist yet.
    m_Initializing = true;
    cGrid->Initialize(objPictureBox);
    cGrid->SetSpeedDraw(true);
    m_Parent = objPictureBox->window();
    m_Container = objPictureBox;
    CreateScrollBars();
    m_Initializing = false;
}

void clsGridKq::CreateScrollBars()
{
    UniqueControlAdder adder(m_Parent);
    m_obj_HScroll = adder.Add<ScrollBar>(m_Container.data(), Qt::Horizontal);
    m_obj_VScroll = adder.Add<ScrollBar>(m_Container.data(), Qt::Vertical);
    connect(m_obj_HScroll, &ScrollBar::Change, this, &clsGridKq::m_obj_HScroll_Change);
    connect(m_obj_VScroll, &ScrollBar::Change, this, &clsGridKq::m_obj_VScroll_Change);
    // The vertical bar's Scroll runs the same slot as its Change; the horizontal bar is followed
    // through Change alone.
    connect(m_obj_VScroll, &ScrollBar::Scroll, this, &clsGridKq::m_obj_VScroll_Change);
    for (ScrollBar* bar : {m_obj_HScroll.data(), m_obj_VScroll.data()}) {
        // Minimum and maximum are equal, so a bar has one position until SetBarMaxima knows both
        // sizes.
        bar->SetMin(1);
        bar->SetMax(1);
        bar->SetLargeChange(10);
        bar->SetTabStop(false);
        bar->ZOrder();
    }
}

// The pointer is null before Initialize and again once Qt has destroyed the bar with its parent;
// both cases become an error instead of a null access.
ScrollBar& clsGridKq::HBar() const
{
    if (!m_obj_HScroll)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    return *m_obj_HScroll;
}

ScrollBar& clsGridKq::VBar() const
{
    if (!m_obj_VScroll)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    return *m_obj_VScroll;
}

PictureBox* clsGridKq::Surface() const { return cGrid->PictureBox(); }
void clsGridKq::SetVisible(bool value) { cGrid->SetVisible(value); }
float clsGridKq::Left() { return cGrid->Left(); }
float clsGridKq::Top() { return cGrid->Top(); }
float clsGridKq::Width() { return cGrid->Width(); }
float clsGridKq::Height() { return cGrid->Height(); }
void clsGridKq::SetFontSize(float value) { cGrid->SetFontSize(value); }
int32_t clsGridKq::ColWidth(int32_t Index) const { return cGrid->ColWidth(Index); }
int32_t clsGridKq::RowHeight(int32_t Index) const { return cGrid->RowHeight(Index); }
ColorValue clsGridKq::ForeColor(int32_t lngCol, int32_t lngRow) const { return cGrid->ForeColor(lngCol, lngRow); }
void clsGridKq::SetForeColor(int32_t lngCol, int32_t lngRow, ColorValue value) { cGrid->SetForeColor(lngCol, lngRow, value); }
int16_t clsGridKq::Alignment(int32_t lngCol, int32_t lngRow) const { return cGrid->Alignment(lngCol, lngRow); }
void clsGridKq::SetAlignment(int32_t lngCol, int32_t lngRow, int16_t value) { cGrid->SetAlignment(lngCol, lngRow, value); }
QString clsGridKq::ToolTipText(int32_t lngCol, int32_t lngRow) const { return cGrid->ToolTipText(lngCol, lngRow); }
void clsGridKq::SetToolTipText(int32_t lngCol, int32_t lngRow, const QString& value) { cGrid->SetToolTipText(lngCol, lngRow, value); }
void clsGridKq::SetMousePointer(const QImage& objImage) { cGrid->SetMousePointer(objImage); }
void clsGridKq::SetAutoFocus(bool value) { cGrid->SetAutoFocus(value); }
void clsGridKq::SetImage(const QList<QImage>& objImages) { cGrid->SetImage(objImages); }
void clsGridKq::ForeColorAll(ColorValue value) { cGrid->ForeColorAll(value); }
void clsGridKq::ForeColorCol(int32_t lngCol, ColorValue value) { cGrid->ForeColorCol(lngCol, value); }
void clsGridKq::ForeColorRow(int32_t lngRow, ColorValue value) { cGrid->ForeColorRow(lngRow, value); }
CellRect clsGridKq::GetCellRect(int32_t lngCol, int32_t lngRow) const { return cGrid->GetCellRect(lngCol, lngRow); }
int64_t clsGridKq::DrawnCellCount() const { return cGrid->DrawnCellCount(); }

// Whatever moves or resizes the grid must be followed by MoveScrollBars, because the bars are
// separate widgets placed from the grid's position and size.
void clsGridKq::SetLeft(float value)
{
    cGrid->SetLeft(value);
    MoveScrollBars();
}

void clsGridKq::SetTop(float value)
{
    cGrid->SetTop(value);
    MoveScrollBars();
}

void clsGridKq::SetColWidth(int32_t Index, int32_t value)
{
    cGrid->SetColWidth(Index, value);
    MoveScrollBars();
}

void clsGridKq::SetRowHeight(int32_t Index, int32_t value)
{
    cGrid->SetRowHeight(Index, value);
    MoveScrollBars();
}

// The grid's width plus the part of a shown vertical bar that sticks out past it. At 96 dots per
// inch, a grid of 200 and a bar of 17 give 200 + 17 - 2 = 215.
int32_t clsGridKq::GridWidth()
{
    const float bar = m_VScrollVisible ? static_cast<float>(VBar().width()) - basStandard::DpiScaleX(2) : 0;
    return static_cast<int32_t>(std::nearbyint(cGrid->Width() + bar));
}

int32_t clsGridKq::GridHeight()
{
    const float bar = m_HScrollVisible ? static_cast<float>(HBar().height()) - basStandard::DpiScaleY(2) : 0;
    return static_cast<int32_t>(std::nearbyint(cGrid->Height() + bar));
}

// Fits the picture box to the grid and its shown bars. Call it after the sizes and the bars'
// visibility are settled, since no other method here does so.
void clsGridKq::Resize()
{
    if (!m_Container)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    m_Container->resize(GridWidth(), GridHeight());
}

// The bars lie over the last two pixels (at 96 dots per inch) of the surface's bottom and right edges.
void clsGridKq::MoveScrollBars()
{
    // Both bars are fetched first, so a missing one throws before either has moved.
    ScrollBar& horizontal = HBar();
    ScrollBar& vertical = VBar();
    const float left = cGrid->Left();
    const float top = cGrid->Top();
    const float width = cGrid->Width();
    const float height = cGrid->Height();
    const auto pixel = [](float value) { return static_cast<int>(std::nearbyint(value)); };
    // Each bar keeps its own thickness and takes the grid's length. For a grid of 200 by 100 at
    // (0, 0), the horizontal bar starts at y 98 and the vertical one at x 198.
    horizontal.setGeometry(pixel(left), pixel(top + height - basStandard::DpiScaleY(2)), pixel(width), horizontal.height());
    vertical.setGeometry(pixel(left + width - basStandard::DpiScaleX(2)), pixel(top), vertical.width(), pixel(height));
}

// The grid is resized first, as MoveScrollBars reads its new extent; the counts are stored next,
// as the maxima and the bars' visibility are worked out from them.
void clsGridKq::SetGridColRow(int32_t lngCol, int32_t lngRow, int32_t lngDefCol, int32_t lngDefRow)
{
    cGrid->SetGridColRow(lngCol, lngRow, lngDefCol, lngDefRow);
    MoveScrollBars();
    m_GridCols = lngCol;
    m_GridRows = lngRow;
    SetBarMaxima();
    UpdateScrollBars();
}

void clsGridKq::SetDataColRow(int32_t lngCol, int32_t lngRow)
{
    m_DataCols = lngCol;
    m_DataRows = lngRow;
    // A new maximum can change a bar's value and so run a nested refresh while m_Data is still the
    // old set; the set's own bounds then guard the indexing.
    SetBarMaxima();
    InitializeData();
    UpdateScrollBars();
}

// A bar's value is the first visible column or row, so its maximum is the last start that still
// fills the window. 20 data rows in 5 visible ones give 16, which shows rows 16 to 20; data
// smaller than the window gives 1.
void clsGridKq::SetBarMaxima()
{
    HBar().SetMax(std::max(1, m_DataCols - m_GridCols + 1));
    VBar().SetMax(std::max(1, m_DataRows - m_GridRows + 1));
}

void clsGridKq::InitializeData()
{
    // A data set has at least one column and one row; AddColData and AddRowData therefore need one
    // made by SetDataColRow first.
    if (m_DataCols < 1 || m_DataRows < 1)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    const size_t cells = static_cast<size_t>(m_DataCols) * static_cast<size_t>(m_DataRows);
    // Built aside and moved in at the end, so a failed allocation leaves the old vectors whole.
    DataSet data;
    data.Cols = m_DataCols;
    data.Rows = m_DataRows;
    data.Caption.assign(cells, QString());
    data.BackColor.assign(cells, White);
    data.ImageIndex.assign(cells, -1);
    data.ID.assign(static_cast<size_t>(m_DataRows), 0);
    m_Data = std::move(data);
    m_ColPos = 1;
    m_RowPos = 1;
}

void clsGridKq::UpdateScrollBars()
{
    // With automatic bars off, visibility stays as SetHScroll and SetVScroll left it.
    if (!m_AutoScroll)
        return;
    m_HScrollVisible = m_GridCols < m_DataCols;
    m_VScrollVisible = m_GridRows < m_DataRows;
    HBar().setVisible(m_HScrollVisible);
    VBar().setVisible(m_VScrollVisible);
}

void clsGridKq::SetHScroll(bool blnValue)
{
    HBar().setVisible(blnValue);
    // GridWidth and GridHeight read this flag, not the widget, so the two must change together.
    // With automatic bars on, the next size change decides again.
    m_HScrollVisible = blnValue;
}

void clsGridKq::SetVScroll(bool blnValue)
{
    VBar().setVisible(blnValue);
    m_VScrollVisible = blnValue;
}

// The data accessors throw SubscriptOutOfRange for a cell or row outside the set.
ColorValue clsGridKq::BackColor(int32_t lngCol, int32_t lngRow) const { return m_Data.BackColor[m_Data.Cell(lngCol, lngRow)]; }
void clsGridKq::SetBackColor(int32_t lngCol, int32_t lngRow, ColorValue value) { m_Data.BackColor[m_Data.Cell(lngCol, lngRow)] = value; }
int32_t clsGridKq::ID(int32_t lngRow) const { return m_Data.ID[m_Data.Row(lngRow)]; }
void clsGridKq::SetID(int32_t lngRow, int32_t value) { m_Data.ID[m_Data.Row(lngRow)] = value; }
int32_t clsGridKq::ImageIndex(int32_t lngCol, int32_t lngRow) const { return m_Data.ImageIndex[m_Data.Cell(lngCol, lngRow)]; }
void clsGridKq::SetImageIndex(int32_t lngCol, int32_t lngRow, int32_t value) { m_Data.ImageIndex[m_Data.Cell(lngCol, lngRow)] = value; }
QString clsGridKq::Caption(int32_t lngCol, int32_t lngRow) const { return m_Data.Caption[m_Data.Cell(lngCol, lngRow)]; }
void clsGridKq::SetCaption(int32_t lngCol, int32_t lngRow, const QString& value) { m_Data.Caption[m_Data.Cell(lngCol, lngRow)] = value; }

void clsGridKq::BackColorAll(ColorValue value)
{
    std::fill(m_Data.BackColor.begin(), m_Data.BackColor.end(), value);
}

void clsGridKq::BackColorCol(int32_t lngCol, ColorValue value)
{
    if (lngCol < 1 || lngCol > m_DataCols)
        return;
    for (int32_t row = 1; row <= m_DataRows; ++row)
        SetBackColor(lngCol, row, value);
}

void clsGridKq::BackColorRow(int32_t lngRow, ColorValue value)
{
    if (lngRow < 1 || lngRow > m_DataRows)
        return;
    for (int32_t col = 1; col <= m_DataCols; ++col)
        SetBackColor(col, lngRow, value);
}

void clsGridKq::AddColData()
{
    // SetDataColRow blanks the data, so a full copy is taken first and put back afterwards. The
    // view still returns to (1, 1).
    const DataSet old = m_Data;
    SetDataColRow(m_DataCols + 1, m_DataRows);
    CopyBack(old, 0, 0);
}

void clsGridKq::AddRowData()
{
    // One more row changes where each later column starts in the vectors, so the cells are copied
    // one by one rather than appended to.
    const DataSet old = m_Data;
    SetDataColRow(m_DataCols, m_DataRows + 1);
    CopyBack(old, 0, 0);
}

void clsGridKq::DelColData(int32_t lngCol)
{
    // The last remaining column cannot be deleted, because InitializeData refuses an empty set.
    if (lngCol < 1 || lngCol > m_DataCols || m_DataCols == 1)
        return;
    const DataSet old = m_Data;
    SetDataColRow(m_DataCols - 1, m_DataRows);
    CopyBack(old, lngCol, 0);
}

// Works as DelColData does, for rows. m_SelectNo is a plain row number and is not adjusted to the
// rows that move up.
void clsGridKq::DelRowData(int32_t lngRow)
{
    if (lngRow < 1 || lngRow > m_DataRows || m_DataRows == 1)
        return;
    const DataSet old = m_Data;
    SetDataColRow(m_DataCols, m_DataRows - 1);
    CopyBack(old, 0, lngRow);
}

void clsGridKq::CopyBack(const DataSet& old, int32_t removedCol, int32_t removedRow)
{
    for (int32_t row = 1; row <= old.Rows; ++row) {
        if (row == removedRow)
            continue;
        // Rows after the removed one move up: with row 2 removed, old row 3 becomes 2 and row 1
        // stays. The test for 0 is needed because every row number is greater than 0 and would
        // otherwise shift.
        const int32_t newRow = removedRow != 0 && row > removedRow ? row - 1 : row;
        // The ID belongs to the row, so it is copied outside the column loop.
        m_Data.ID[m_Data.Row(newRow)] = old.ID[old.Row(row)];
        for (int32_t col = 1; col <= old.Cols; ++col) {
            if (col == removedCol)
                continue;
            const int32_t newCol = removedCol != 0 && col > removedCol ? col - 1 : col;
            const size_t from = old.Cell(col, row);
            const size_t to = m_Data.Cell(newCol, newRow);
            m_Data.Caption[to] = old.Caption[from];
            m_Data.BackColor[to] = old.BackColor[from];
            m_Data.ImageIndex[to] = old.ImageIndex[from];
        }
    }
}

// Catches everything, since this runs inside signal handlers and an exception must not travel
// through Qt's signal delivery. After a failure, the cells already copied stay in the grid.
void clsGridKq::Refresh()
{
    try {
        RefreshCells();
    } catch (...) {
        ErrorReporter::ShowCurrentError(ClassText, QStringLiteral("Refresh"));
    }
}

void clsGridKq::RefreshCells()
{
    // MoveLast, End and the wheel can compute a start below 1 when the data is shorter than the
    // window: 3 rows in 5 visible ones give 3 - 5 + 1 = -1. It is corrected here, before any index
    // is formed.
    if (m_RowPos < 1)
        m_RowPos = 1;
    for (int32_t i = 1; i <= m_GridCols; ++i) {
        for (int32_t j = 1; j <= m_GridRows; ++j) {
            // Visible column 2 with m_ColPos 4 is data column 5. The window's columns must lie
            // inside the data, as Cell throws for others.
            const int32_t c = m_ColPos + i - 1;
            const int32_t r = m_RowPos + j - 1;
            if (r > m_DataRows)
                continue;
            const size_t cell = m_Data.Cell(c, r);
            cGrid->SetCaption(i, j, m_Data.Caption[cell]);
            // Data rows count from 1, so a selection of 0 highlights nothing.
            if (r == m_SelectNo) {
                cGrid->BackColorRow(j, Colors::Highlight);
                cGrid->ForeColorRow(j, Colors::HighlightText);
            } else {
                cGrid->SetBackColor(i, j, m_Data.BackColor[cell]);
                // Takes back the highlight's text colour when the selection has moved on. It also
                // means that a colour given through SetForeColor lasts until the next refresh.
                cGrid->SetForeColor(i, j, 0);
            }
            cGrid->SetImageIndex(i, j, m_Data.ImageIndex[cell]);
        }
    }
    // Setting a different value runs a nested refresh through BarChanged. That ends by itself,
    // because the nested pass sets the bars to the positions they already have.
    HBar().SetValue(m_ColPos);
    VBar().SetValue(m_RowPos);
    cGrid->Refresh();
}

// Only the upper end is limited here, a start below 1 being raised by the next refresh. With 20
// data rows and 5 visible ones, 18 becomes 16.
void clsGridKq::SetRowPos(int32_t value)
{
    m_RowPos = std::min<int32_t>(value, VBar().Max());
}

void clsGridKq::SetSelectNo(int32_t lngValue)
{
    if (lngValue == m_SelectNo)
        return;
    m_SelectNo = lngValue;
    // The member itself is passed by reference, so a directly connected listener that writes to it
    // changes the selection. Values below 1 are stored without a signal, and nothing is redrawn
    // here.
    if (lngValue >= 1)
        emit SelectChange(m_SelectNo);
}

void clsGridKq::MoveLast()
{
    m_RowPos = m_DataRows - m_GridRows + 1;
    Refresh();
}

// Goes through the key handler, so listeners of KeyDown see this step like a real key press.
void clsGridKq::SelectDown()
{
    int16_t keyCode = VirtualKey::Down;
    int16_t shift = 0;
    cGrid_KeyDown(keyCode, shift);
}

void clsGridKq::cGrid_KeyDown(int16_t& KeyCode, int16_t& Shift)
{
    // Raised before the action and by reference: a listener can replace the key, or set it to 0 so
    // that KeyAction does nothing.
    emit KeyDown(KeyCode, Shift);
    KeyAction(KeyCode);
}

void clsGridKq::KeyAction(int16_t KeyCode)
{
    switch (KeyCode) {
    case VirtualKey::End:
        SetSelectNo(m_DataRows);
        m_RowPos = m_DataRows - m_GridRows + 1;
        break;
    case VirtualKey::Home:
        SetSelectNo(1);
        m_RowPos = 1;
        break;
    case VirtualKey::Up: {
        // Stops at row 1, also when nothing was selected.
        const int32_t n = std::max(m_SelectNo - 1, 1);
        SetSelectNo(n);
        // Scrolls just far enough to show the selected row, which the wheel may have left outside
        // the window. With rows 1 to 5 shown and row 9 selected, Up selects 8 and the window
        // starts at 8 - 5 + 1 = 4.
        if (n < m_RowPos)
            m_RowPos = n;
        else if (n >= m_RowPos + m_GridRows)
            m_RowPos = n - m_GridRows + 1;
        break;
    }
    case VirtualKey::Down: {
        const int32_t n = std::min(m_SelectNo + 1, m_DataRows);
        SetSelectNo(n);
        // With rows 1 to 5 shown and row 5 selected, Down selects 6, and 6 >= 1 + 5 moves the
        // start to 2.
        if (n >= m_RowPos + m_GridRows)
            m_RowPos = n - m_GridRows + 1;
        else if (n < m_RowPos)
            m_RowPos = n;
        break;
    }
    default:
        // Other keys leave without the redraw below.
        return;
    }
    Refresh();
}

void clsGridKq::cGrid_MouseClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y)
{
    int32_t dataCol = m_ColPos + X - 1;
    // A click on a visible row below the data counts as the last data row: with 3 data rows,
    // visible row 5 gives 3.
    int32_t dataRow = std::min(m_RowPos + Y - 1, m_DataRows);
    emit MouseClick(Button, Shift, dataCol, dataRow);
    if (dataRow == m_SelectNo)
        return;
    // Uses the row as the listeners left it, and sets the member directly, so a click raises
    // MouseClick without SelectChange.
    m_SelectNo = dataRow;
    Refresh();
}

void clsGridKq::cGrid_MouseMove(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y)
{
    int32_t dataCol = m_ColPos + X - 1;
    // Not limited to the data, so a listener must check the row before reading a cell with it.
    int32_t dataRow = m_RowPos + Y - 1;
    emit MouseMove(Button, Shift, dataCol, dataRow);
}

void clsGridKq::cGrid_MouseWheel(int16_t& z, int16_t& Shift, int32_t& X, int32_t& Y)
{
    // X and Y go on as the grid gave them, without the shift to data coordinates. z is read after
    // this, so a listener can change the direction.
    emit MouseWheel(z, Shift, X, Y);
    const int32_t last = m_DataRows - m_GridRows + 1;
    // One row per message, whatever the size of z.
    if (z < 0)
        m_RowPos = std::min(m_RowPos + 1, last);
    else
        m_RowPos = std::max(m_RowPos - 1, 1);
    Refresh();
}

void clsGridKq::m_obj_HScroll_Change()
{
    BarChanged(m_ColPos, HBar());
}

void clsGridKq::m_obj_VScroll_Change()
{
    BarChanged(m_RowPos, VBar());
}

// Every change of a bar's value, also one that Refresh itself made, runs a nested Refresh and raises Scroll.
void clsGridKq::BarChanged(int32_t& position, const ScrollBar& bar)
{
    // The reference is m_ColPos or m_RowPos itself, so the refresh below already draws from the
    // new start.
    position = bar.Value();
    if (m_Initializing)
        return;
    Refresh();
    emit Scroll(m_ColPos, m_RowPos);
}
