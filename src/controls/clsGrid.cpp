/*
 * Draws a table of cells with captions, colours, percentage bars and images, and turns mouse
 * positions on it into column and row numbers. The setters for a cell's look mark it Dirty, while
 * a size change also recalculates the cell offsets and sets m_LayoutDirty, which ResizeSurface
 * acts on later. Refresh walks the dirty cells, and DrawCell paints the frame and leaves the
 * inside to the buffered or the direct path. Initialize must come before drawing, as it makes both
 * picture boxes. SetGridColRow discards the cells and sizes, so contents are set after it.
 */
#include "clsGrid.h"

#include "ErrorReporter.h"
#include "RuntimeError.h"
#include "UniqueControlAdder.h"
#include "basStandard.h"
#include "clsMouseEvent.h"

#include <cmath>

namespace {
const QString ClassText = QStringLiteral("clsGrid");
constexpr ColorValue White = Colors::RGB(255, 255, 255);
constexpr ColorValue Silver = Colors::RGB(192, 192, 192);
constexpr ColorValue Grey = Colors::RGB(128, 128, 128);
constexpr ColorValue DefaultPercentColor = Colors::RGB(175, 175, 240);

// Whole pixels from a float, a half to the even neighbour.
float RoundEven(float value)
{
    // This holds in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

float Min1(float value)
{
    return value <= 0 ? 1 : value;
}

// Sets dirty on a change but never clears it, so an earlier mark survives when the same value is
// written again before the next refresh.
template <class T>
void Store(T& field, const T& value, bool& dirty)
{
    if (field == value)
        return;
    dirty = true;
    field = value;
}
}

clsGrid::clsGrid(QObject* parent)
    : QObject(parent)
    , cMouseEvent(new clsMouseEvent(this))
{
    connect(cMouseEvent, &clsMouseEvent::MouseEnter, this, &clsGrid::cMouseEvent_MouseEnter);
    connect(cMouseEvent, &clsMouseEvent::MouseClick, this, &clsGrid::cMouseEvent_MouseClick);
    connect(cMouseEvent, &clsMouseEvent::MouseDblClick, this, &clsGrid::cMouseEvent_MouseDblClick);
    connect(cMouseEvent, &clsMouseEvent::MouseMove, this, &clsGrid::cMouseEvent_MouseMove);
    connect(cMouseEvent, &clsMouseEvent::MouseWheel, this, &clsGrid::cMouseEvent_MouseWheel);
    // Passed on signal to signal, since a leave has no position to turn into a cell.
    connect(cMouseEvent, &clsMouseEvent::MouseLeave, this, &clsGrid::MouseLeave);
}

// The tracker goes first, so the surface is unhooked while the grid's members still exist.
clsGrid::~clsGrid()
{
    delete cMouseEvent;
}

void clsGrid::Initialize(::PictureBox* objPictureBox)
{
    m_Parent = objPictureBox->window();
    m_Container = objPictureBox;
    m_Container->SetScaleMode(3);
    CreateSurfaces();
    // The tracker needs the surface that CreateSurfaces has just made, so the order of these two
    // calls matters.
    cMouseEvent->Initialize(m_obj_PictureBox);
    m_Initialized = true;
    SetGridColRow(1, 1, 30, 20);
}

void clsGrid::CreateSurfaces()
{
    UniqueControlAdder adder(m_Parent);
    // Both boxes get the same font and scale because captions are measured in the buffer even when
    // they are drawn straight onto the surface.
    const auto make = [&](bool visible) {
        ::PictureBox* box = adder.Add<::PictureBox>(m_Container.data());
        box->SetAutoRedraw(true);
        box->SetBorderStyle(0);
        box->SetBackColor(White);
        box->SetScaleMode(3);
        box->SetTabStop(false);
        box->SetFontName(QStringLiteral("ＭＳ ゴシック"));
        box->SetFontSize(9);
        box->setVisible(visible);
        return box;
    };
    m_obj_PictureBox = make(true);
    connect(m_obj_PictureBox, &::PictureBox::KeyDown, this, &clsGrid::m_obj_PictureBox_KeyDown);
    // Stays hidden: it is only drawn into and copied from.
    m_Buffer = make(false);
}

::PictureBox& clsGrid::Surface() const
{
    // The member is a QPointer, so it turns null again when the box is destroyed, not only before
    // Initialize.
    if (!m_obj_PictureBox)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    return *m_obj_PictureBox;
}

::PictureBox& clsGrid::Buffer() const
{
    if (!m_Buffer)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    return *m_Buffer;
}

// Reports the error and returns false instead of throwing, so the position, size, visibility and
// font members do nothing or return 0. The drawing code goes through Surface and Buffer, which
// throw.
bool clsGrid::CheckInitialized(const char* procName) const
{
    if (m_Initialized)
        return true;
    ErrorReporter::ShowInitializeError(ClassText, QString::fromLatin1(procName));
    return false;
}

void clsGrid::SetVisible(bool blnValue)
{
    if (CheckInitialized("Visible"))
        Surface().setVisible(blnValue);
}

float clsGrid::Left()
{
    return CheckInitialized("Left") ? static_cast<float>(Surface().x()) : 0;
}

void clsGrid::SetLeft(float sngValue)
{
    // Widget positions are whole pixels, so 10.5 moves to 10 and 11.5 to 12; the other coordinate
    // is kept.
    if (CheckInitialized("Left"))
        Surface().move(static_cast<int>(RoundEven(sngValue)), Surface().y());
}

float clsGrid::Top()
{
    return CheckInitialized("Top") ? static_cast<float>(Surface().y()) : 0;
}

void clsGrid::SetTop(float sngValue)
{
    if (CheckInitialized("Top"))
        Surface().move(Surface().x(), static_cast<int>(RoundEven(sngValue)));
}

float clsGrid::Width()
{
    if (!CheckInitialized("Width"))
        return 0;
    // A layout change only sets a flag, so a pending resize is carried out here; otherwise the
    // size from before the change would be returned.
    ResizeSurface();
    return static_cast<float>(Surface().width());
}

float clsGrid::Height()
{
    if (!CheckInitialized("Height"))
        return 0;
    ResizeSurface();
    return static_cast<float>(Surface().height());
}

void clsGrid::SetAppearance(bool value)
{
    m_Appearance = value;
    // Back colours set earlier are lost, so the appearance has to be chosen before cells are
    // coloured.
    ResetBackColors();
}

void clsGrid::SetFontSize(float sngValue)
{
    if (!CheckInitialized("FontSize"))
        return;
    Surface().SetFontSize(sngValue);
    // The buffer must follow the surface's font size, because InnerAreaOf measures captions there
    // for both drawing paths.
    Buffer().SetFontSize(sngValue);
}

// Returns the index unchanged so that the check can sit inside a subscript expression. Valid
// values are 1 to m_Cols; before the grid is first set up m_Cols is 0, so each index throws.
int32_t clsGrid::CheckedCol(int32_t lngCol) const
{
    if (lngCol < 1 || lngCol > m_Cols)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return lngCol;
}

int32_t clsGrid::CheckedRow(int32_t lngRow) const
{
    if (lngRow < 1 || lngRow > m_Rows)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return lngRow;
}

// Cells lie column after column: with 4 rows, cell (3, 2) is element (3 - 1) * 4 + (2 - 1) = 9.
// Both indexes are checked, since a row that is too large would otherwise land in the next column.
clsGrid::Cell& clsGrid::At(int32_t lngCol, int32_t lngRow)
{
    return m_Cells[static_cast<size_t>(CheckedCol(lngCol) - 1) * static_cast<size_t>(m_Rows) + static_cast<size_t>(CheckedRow(lngRow) - 1)];
}

const clsGrid::Cell& clsGrid::At(int32_t lngCol, int32_t lngRow) const
{
    return m_Cells[static_cast<size_t>(CheckedCol(lngCol) - 1) * static_cast<size_t>(m_Rows) + static_cast<size_t>(CheckedRow(lngRow) - 1)];
}

int32_t clsGrid::ColWidth(int32_t Index) const
{
    return m_ColWidth[static_cast<size_t>(CheckedCol(Index) - 1)];
}

void clsGrid::SetColWidth(int32_t Index, int32_t value)
{
    // A width below 1 is stored as 0 and hides the column: it takes no pixels, not even for its
    // line, and DrawCell skips it. The value is in device pixels and is not scaled as the defaults
    // in InitGridArrays are.
    m_ColWidth[static_cast<size_t>(CheckedCol(Index) - 1)] = value < 1 ? 0 : value;
    // This column and those to its right change size or place; the ones to its left stay as drawn.
    for (int32_t col = Index; col <= m_Cols; ++col)
        for (int32_t row = 1; row <= m_Rows; ++row)
            At(col, row).Dirty = true;
    CalcCellPositions();
    m_LayoutDirty = true;
}

int32_t clsGrid::RowHeight(int32_t Index) const
{
    return m_RowHeight[static_cast<size_t>(CheckedRow(Index) - 1)];
}

void clsGrid::SetRowHeight(int32_t Index, int32_t value)
{
    // Rows have no hidden state: the height is kept as given, and a height of 0 still takes one
    // pixel for the line.
    m_RowHeight[static_cast<size_t>(CheckedRow(Index) - 1)] = value;
    for (int32_t col = 1; col <= m_Cols; ++col)
        for (int32_t row = Index; row <= m_Rows; ++row)
            At(col, row).Dirty = true;
    CalcCellPositions();
    m_LayoutDirty = true;
}

ColorValue clsGrid::ForeColor(int32_t lngCol, int32_t lngRow) const { return At(lngCol, lngRow).ForeColor; }
ColorValue clsGrid::BackColor(int32_t lngCol, int32_t lngRow) const { return At(lngCol, lngRow).BackColor; }
int32_t clsGrid::ImageIndex(int32_t lngCol, int32_t lngRow) const { return At(lngCol, lngRow).ImageIndex; }
QString clsGrid::Caption(int32_t lngCol, int32_t lngRow) const { return At(lngCol, lngRow).Caption; }
int16_t clsGrid::Alignment(int32_t lngCol, int32_t lngRow) const { return At(lngCol, lngRow).Alignment; }
QString clsGrid::ToolTipText(int32_t lngCol, int32_t lngRow) const { return At(lngCol, lngRow).ToolTipText; }
Currency clsGrid::Percent(int32_t lngCol, int32_t lngRow) const { return At(lngCol, lngRow).Percent; }
ColorValue clsGrid::PercentColor(int32_t lngCol, int32_t lngRow) const { return At(lngCol, lngRow).PercentColor; }

// The member pointer selects the field, so one body serves the setters below. A bad index throws
// in At before anything is changed.
template <class T>
void clsGrid::StoreCell(int32_t lngCol, int32_t lngRow, T Cell::*field, const T& value)
{
    Cell& cell = At(lngCol, lngRow);
    Store(cell.*field, value, cell.Dirty);
}

void clsGrid::SetForeColor(int32_t lngCol, int32_t lngRow, ColorValue value) { StoreCell(lngCol, lngRow, &Cell::ForeColor, value); }
void clsGrid::SetBackColor(int32_t lngCol, int32_t lngRow, ColorValue value) { StoreCell(lngCol, lngRow, &Cell::BackColor, value); }
void clsGrid::SetImageIndex(int32_t lngCol, int32_t lngRow, int32_t value) { StoreCell(lngCol, lngRow, &Cell::ImageIndex, value); }
void clsGrid::SetCaption(int32_t lngCol, int32_t lngRow, const QString& value) { StoreCell(lngCol, lngRow, &Cell::Caption, value); }
void clsGrid::SetAlignment(int32_t lngCol, int32_t lngRow, int16_t value) { StoreCell(lngCol, lngRow, &Cell::Alignment, value); }

// The tool tip is shown only by the next move, so it marks nothing.
void clsGrid::SetToolTipText(int32_t lngCol, int32_t lngRow, const QString& value)
{
    At(lngCol, lngRow).ToolTipText = value;
}

void clsGrid::SetPercent(int32_t lngCol, int32_t lngRow, Currency value) { StoreCell(lngCol, lngRow, &Cell::Percent, value); }
void clsGrid::SetPercentColor(int32_t lngCol, int32_t lngRow, ColorValue value) { StoreCell(lngCol, lngRow, &Cell::PercentColor, value); }
void clsGrid::SetMousePointer(const QImage& objImage)
{
    Surface().SetMousePointer(::PictureBox::CustomPointer);
    Surface().SetMouseIcon(objImage);
}

void clsGrid::SetGridColRow(int32_t lngCol, int32_t lngRow, int32_t lngDefCol, int32_t lngDefRow)
{
    InitGridArrays(lngCol, lngRow, lngDefCol, lngDefRow);
}

void clsGrid::InitGridArrays(int32_t lngCol, int32_t lngRow, int32_t lngDefCol, int32_t lngDefRow)
{
    // Checked before anything is touched, so a refused size leaves the existing grid intact.
    if (lngCol < 1 || lngRow < 1)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    const auto cols = static_cast<size_t>(lngCol);
    const auto rows = static_cast<size_t>(lngRow);
    // Fresh cells start out Dirty, so the next Refresh draws the whole new grid.
    m_Cells.assign(cols * rows, Cell{});
    m_Cols = lngCol;
    m_Rows = lngRow;
    // The defaults are scaled to the screen and rounded: at 120 dots per inch, 30 becomes 37.5 and
    // then 38, and 20 becomes 25.
    m_ColWidth.assign(cols, static_cast<int32_t>(RoundEven(basStandard::DpiScaleX(lngDefCol))));
    m_RowHeight.assign(rows, static_cast<int32_t>(RoundEven(basStandard::DpiScaleY(lngDefRow))));
    CalcCellPositions();
    m_LayoutDirty = true;
    for (Cell& cell : m_Cells)
        cell.PercentColor = DefaultPercentColor;
    ResetBackColors();
}

// Writes the field directly rather than through Store, so no cell is marked. After InitGridArrays
// that makes no difference, because new cells are dirty already.
void clsGrid::ResetBackColors()
{
    const ColorValue color = m_Appearance ? Silver : White;
    for (Cell& cell : m_Cells)
        cell.BackColor = color;
}

// Works out each column's left and each row's top from the sizes before it, plus one pixel per
// line. Widths of 30, 0 and 20 give lefts of 0, 31 and 31: the hidden column adds nothing. It must
// run after each change to the sizes, because GetCellRect reads only the stored offsets.
void clsGrid::CalcCellPositions()
{
    m_CellLeft.resize(m_ColWidth.size());
    m_CellTop.resize(m_RowHeight.size());
    int32_t left = 0;
    for (size_t i = 0; i < m_ColWidth.size(); ++i) {
        m_CellLeft[i] = left;
        left += m_ColWidth[i] > 0 ? m_ColWidth[i] + 1 : 0;
    }
    int32_t top = 0;
    for (size_t j = 0; j < m_RowHeight.size(); ++j) {
        m_CellTop[j] = top;
        top += m_RowHeight[j] + 1;
    }
}

void clsGrid::StoreAll(ColorValue Cell::*field, ColorValue value)
{
    for (Cell& cell : m_Cells)
        Store(cell.*field, value, cell.Dirty);
}

// A bad column already throws at the first row, so no cell is left changed.
void clsGrid::StoreCol(int32_t lngCol, ColorValue Cell::*field, ColorValue value)
{
    for (int32_t row = 1; row <= m_Rows; ++row)
        StoreCell(lngCol, row, field, value);
}

void clsGrid::StoreRow(int32_t lngRow, ColorValue Cell::*field, ColorValue value)
{
    for (int32_t col = 1; col <= m_Cols; ++col)
        StoreCell(col, lngRow, field, value);
}

void clsGrid::ForeColorAll(ColorValue value) { StoreAll(&Cell::ForeColor, value); }
void clsGrid::ForeColorCol(int32_t lngCol, ColorValue value) { StoreCol(lngCol, &Cell::ForeColor, value); }
void clsGrid::ForeColorRow(int32_t lngRow, ColorValue value) { StoreRow(lngRow, &Cell::ForeColor, value); }
void clsGrid::BackColorAll(ColorValue value) { StoreAll(&Cell::BackColor, value); }
void clsGrid::BackColorCol(int32_t lngCol, ColorValue value) { StoreCol(lngCol, &Cell::BackColor, value); }
void clsGrid::BackColorRow(int32_t lngRow, ColorValue value) { StoreRow(lngRow, &Cell::BackColor, value); }
void clsGrid::PercentColorAll(ColorValue value) { StoreAll(&Cell::PercentColor, value); }

// Right and Bottom are the last pixel that belongs to the cell, not one past it: with widths of
// 30, column 2 runs from 31 to 61 and column 3 starts at 62.
CellRect clsGrid::GetCellRect(int32_t lngCol, int32_t lngRow) const
{
    CellRect rect;
    rect.Left = static_cast<float>(m_CellLeft[static_cast<size_t>(CheckedCol(lngCol) - 1)]);
    rect.Top = static_cast<float>(m_CellTop[static_cast<size_t>(CheckedRow(lngRow) - 1)]);
    rect.Right = rect.Left + static_cast<float>(ColWidth(lngCol));
    rect.Bottom = rect.Top + static_cast<float>(RowHeight(lngRow));
    return rect;
}

void clsGrid::ResizeSurface()
{
    if (!m_LayoutDirty)
        return;
    m_LayoutDirty = false;
    int32_t width = 0;
    for (const int32_t colWidth : m_ColWidth)
        width += colWidth > 0 ? colWidth + 1 : 0;
    int32_t height = 0;
    for (const int32_t rowHeight : m_RowHeight)
        height += rowHeight + 1;
    // Flat cells draw their right and bottom lines on the neighbour's first pixel, so the last
    // column and row need one pixel more. Three columns of 30 make 93 pixels, or 94 when flat.
    if (!m_Appearance) {
        ++width;
        ++height;
    }
    Surface().resize(width, height);
}

// Adds up the sizes until the running edge reaches the position. With widths of 30, an X of 0 to
// 31 gives column 1 and 32 to 62 gives column 2. A position past the last column or row falls back
// to 1, so the caller gets a valid index in a grid that has cells.
void clsGrid::HitTestCell(int32_t X, int32_t Y, int32_t& lngCol, int32_t& lngRow) const
{
    lngCol = 1;
    int32_t right = 0;
    for (int32_t i = 1; i <= m_Cols; ++i) {
        const int32_t width = m_ColWidth[static_cast<size_t>(i - 1)];
        right += width > 0 ? width + 1 : 0;
        if (right >= X) {
            lngCol = i;
            break;
        }
    }
    lngRow = 1;
    int32_t bottom = 0;
    for (int32_t j = 1; j <= m_Rows; ++j) {
        bottom += m_RowHeight[static_cast<size_t>(j - 1)] + 1;
        if (bottom >= Y) {
            lngRow = j;
            break;
        }
    }
}

// The order matters: drawing fills the image and shows the surface, Refresh brings it to the
// screen, and the focus rule comes last because it acts only on a visible surface.
void clsGrid::Refresh()
{
    RedrawDirtyCells();
    Surface().Refresh();
    ApplyFocusRule();
}

// Cells are drawn into the surface's persistent image, which reaches the screen only at its Refresh,
// so no half-drawn state shows while the surface stays up. Hiding it meanwhile would make Qt send leave
// and enter events to a surface under the mouse; a failed drawing still leaves it hidden.
void clsGrid::RedrawDirtyCells()
{
    // Comes before the drawing, so the surface already has its new size when the cells are
    // painted.
    ResizeSurface();
    try {
        for (int32_t col = 1; col <= m_Cols; ++col) {
            for (int32_t row = 1; row <= m_Rows; ++row) {
                if (At(col, row).Dirty)
                    DrawCell(col, row);
            }
        }
    } catch (...) {
        // Tests the pointer instead of calling Surface, which could throw an error of its own in
        // place of the one being passed on.
        if (m_obj_PictureBox)
            m_obj_PictureBox->hide();
        throw;
    }
    // Also brings back a surface that SetVisible(false) or an earlier failed drawing had hidden.
    Surface().show();
}

// Draws the cell whether or not it is dirty. A pending change of layout is not applied here; that
// waits for Refresh, Width or Height.
void clsGrid::RefreshCell(int32_t lngCol, int32_t lngRow)
{
    DrawCell(lngCol, lngRow);
}

void clsGrid::DrawCell(int32_t lngCol, int32_t lngRow)
{
    Cell& cell = At(lngCol, lngRow);
    // Cleared for a hidden column too, which is enough because SetColWidth marks the cells again
    // when the column gets a width.
    cell.Dirty = false;
    if (ColWidth(lngCol) < 1)
        return;
    ++m_DrawnCellCount;
    const CellRect rect = GetCellRect(lngCol, lngRow);
    DrawCellFrame(rect, cell);
    if (m_SpeedDraw)
        DrawCellDirect(lngCol, lngRow, rect, cell);
    else
        DrawCellBuffered(lngCol, lngRow, rect, cell);
}

void clsGrid::DrawCellFrame(const CellRect& rect, const Cell& cell)
{
    ::PictureBox& surface = Surface();
    const float l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
    // The fill covers what the cell showed before, so the direct path can print its caption
    // without clearing first.
    surface.DrawLine(l, t, r, b, cell.BackColor, ::PictureBox::BoxFilled);
    if (m_Appearance) {
        // The white box goes round all four sides, then grey replaces the right and bottom ones,
        // which makes the cell look raised.
        surface.DrawLine(l, t, r, b, White, ::PictureBox::Box);
        surface.DrawLine(r, t, r, b, Grey);
        surface.DrawLine(l, b, r + 1, b, Grey);
        return;
    }
    // Reaches one pixel past the cell, onto the neighbour's left and top lines, so that adjacent
    // flat cells share a single line.
    surface.DrawLine(l, t, r + 1, b + 1, Silver, ::PictureBox::Box);
}

// Gives the room inside the lines. A column of 30 leaves 29 pixels when raised and 30 when flat,
// where the right line lies outside the cell. A column of 1 still gets 1 or 2, so the buffer never
// shrinks to nothing.
clsGrid::InnerArea clsGrid::InnerAreaOf(int32_t lngCol, int32_t lngRow, const Cell& cell) const
{
    InnerArea area;
    const float grow = m_Appearance ? 0 : 1;
    area.w = Min1(static_cast<float>(ColWidth(lngCol) - 1)) + grow;
    area.h = Min1(static_cast<float>(RowHeight(lngRow) - 1)) + grow;
    area.tw = Buffer().TextWidth(cell.Caption);
    area.th = Buffer().TextHeight(cell.Caption);
    return area;
}

// Composes the inside of the cell in the buffer from back to front, as background, colour image,
// percentage bar and caption, then copies it over in one piece. ImageIndex plays no part here;
// only the direct path uses it.
void clsGrid::DrawCellBuffered(int32_t lngCol, int32_t lngRow, const CellRect& rect, const Cell& cell)
{
    const InnerArea area = InnerAreaOf(lngCol, lngRow, cell);
    // The bar's length in pixels, kept to four decimals: 45 percent of a width of 30 gives 13.5.
    // Zero or a negative percentage draws no bar.
    const double bar = std::nearbyint(cell.Percent.ToDouble() / 100.0 * area.w * 10000.0) / 10000.0;
    ::PictureBox& buffer = Buffer();
    // Sized anew for each cell, because the whole buffer image is copied at the end and must fit
    // inside the cell's lines.
    buffer.resize(static_cast<int>(area.w), static_cast<int>(area.h));
    buffer.Cls();
    buffer.SetForeColor(cell.ForeColor);
    const int32_t colorImage = m_ColorImageMode ? FindColorImage(cell.BackColor) : -1;
    if (colorImage >= 0) {
        // In this mode the back colour is the key that finds the image, so the inside is painted
        // white behind the centred picture instead of in that colour.
        buffer.SetBackColor(White);
        const QImage& image = ImageAt(colorImage);
        buffer.PaintPicture(image, (area.w - static_cast<float>(image.width())) / 2, (area.h - static_cast<float>(image.height())) / 2);
    } else {
        buffer.SetBackColor(cell.BackColor);
    }
    if (bar > 0)
        buffer.DrawLine(0, 0, static_cast<float>(bar), area.h, cell.PercentColor, ::PictureBox::BoxFilled);
    // With a width of 30 and a caption 12 wide, the text starts at 2 for left, 16 for right and 9
    // for centred.
    switch (cell.Alignment) {
    case 0: buffer.SetCurrentX(2); break;
    case 1: buffer.SetCurrentX(area.w - area.tw - 2); break;
    case 2: buffer.SetCurrentX((area.w - area.tw) / 2); break;
    default: break;
    }
    buffer.SetCurrentY((area.h - area.th) / 2);
    buffer.Print(cell.Caption);
    // The offset of 1 keeps the cell's left and top lines free.
    Surface().PaintPicture(buffer.Image(), rect.Left + 1, rect.Top + 1);
}

// Draws the caption and the ImageIndex picture onto the frame's fill. The percentage bar and the
// colour images belong to the buffered path alone, so switching m_SpeedDraw changes what a cell
// shows, not just how it is drawn.
void clsGrid::DrawCellDirect(int32_t lngCol, int32_t lngRow, const CellRect& rect, const Cell& cell)
{
    const InnerArea area = InnerAreaOf(lngCol, lngRow, cell);
    ::PictureBox& surface = Surface();
    surface.SetForeColor(cell.ForeColor);
    float offsetX = 0;
    switch (cell.Alignment) {
    case 0: offsetX = 2; break;
    case 1: offsetX = RoundEven(area.w - area.tw - 2); break;
    case 2: offsetX = RoundEven((area.w - area.tw) / 2); break;
    default: break;
    }
    const float offsetY = RoundEven((area.h - area.th) / 2);
    // Keeps a caption that is too wide from starting in the cell to the left: with Left at 31, a
    // width of 30 and a centred caption of 50, the start would be 31 + 1 - 10 = 22 and is raised
    // to 31.
    const float x = std::max(RoundEven(rect.Left + 1 + offsetX), rect.Left);
    const float y = std::max(RoundEven(rect.Top + 1 + offsetY), rect.Top);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(cell.Caption);
    // A negative index, the default, means no picture. Otherwise it counts from 0, and the picture
    // goes on top of the caption.
    if (cell.ImageIndex < 0)
        return;
    const QImage& image = ImageAt(cell.ImageIndex);
    // The 2 adds the cell's first pixel and the line after it, so the picture is centred between
    // the lines: a 16-pixel image in a column of 30 starts at offset 8 and leaves 8 pixels on
    // either side.
    surface.PaintPicture(image, rect.Left + (rect.Right - rect.Left + 2 - static_cast<float>(image.width())) / 2,
                         rect.Top + (rect.Bottom - rect.Top + 2 - static_cast<float>(image.height())) / 2);
}

// An empty list leaves the old images in place but sets the count to 0, and ImageAt then refuses
// them. No cell is marked.
void clsGrid::SetImage(const QList<QImage>& objImages)
{
    m_ImageCount = static_cast<int32_t>(objImages.size());
    if (m_ImageCount > 0)
        m_Images = objImages;
}

void clsGrid::SetColorImage(const QImage& objImage, ColorValue lngColor)
{
    const auto count = static_cast<size_t>(m_ImageCount);
    // The image and its colour must share one index, so both lists are cut or extended to exactly
    // one entry past the current count; leftovers after an empty SetImage go here.
    m_Images.resize(static_cast<qsizetype>(count + 1));
    m_ImageColors.resize(count + 1, 0);
    m_Images[static_cast<qsizetype>(count)] = objImage;
    m_ImageColors[count] = lngColor;
    m_ColorImageMode = true;
    ++m_ImageCount;
}

// Images given by SetImage beyond the keys given so far have no key and match no colour.
int32_t clsGrid::FindColorImage(ColorValue color) const
{
    const auto keyed = std::min(static_cast<size_t>(m_ImageCount), m_ImageColors.size());
    // The first match wins, so a colour given twice keeps showing the earlier image.
    for (size_t i = 0; i < keyed; ++i)
        if (m_ImageColors[i] == color)
            return static_cast<int32_t>(i);
    return -1;
}

// Indexes count from 0, unlike columns and rows. The reference points into m_Images and holds only
// until that list is changed.
const QImage& clsGrid::ImageAt(int32_t index) const
{
    if (index < 0 || index >= m_ImageCount || index >= m_Images.size())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return m_Images[index];
}

void clsGrid::ApplyFocusRule()
{
    // Runs after the caller's handlers, which may have hidden or destroyed the surface, hence both
    // tests.
    if (m_AutoFocus && m_obj_PictureBox && m_obj_PictureBox->isVisible())
        m_obj_PictureBox->SetFocus();
}

void clsGrid::cMouseEvent_MouseEnter()
{
    emit MouseEnter();
    ApplyFocusRule();
}

void clsGrid::cMouseEvent_MouseClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y)
{
    int32_t col = 0, row = 0;
    HitTestCell(X, Y, col, row);
    // The handler gets references to the local column and row, so changing them does not alter the
    // tracker's X and Y; Button and Shift are the tracker's own.
    emit MouseClick(Button, Shift, col, row);
    ApplyFocusRule();
}

void clsGrid::cMouseEvent_MouseDblClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y)
{
    int32_t col = 0, row = 0;
    HitTestCell(X, Y, col, row);
    emit MouseDblClick(Button, Shift, col, row);
    ApplyFocusRule();
}

void clsGrid::cMouseEvent_MouseMove(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y)
{
    int32_t col = 0, row = 0;
    HitTestCell(X, Y, col, row);
    emit MouseMove(Button, Shift, col, row);
    // Read after the signal, so a handler can still set the tip for the cell under the mouse. If
    // it changes X or Y, the tip is taken from the cell they then name.
    Surface().SetToolTipText(ToolTipText(col, row));
}

// Turning the wheel does not apply the focus rule, unlike entering and clicking.
void clsGrid::cMouseEvent_MouseWheel(int16_t& z, int16_t& Shift, int32_t& X, int32_t& Y)
{
    int32_t col = 0, row = 0;
    HitTestCell(X, Y, col, row);
    emit MouseWheel(z, Shift, col, row);
}

void clsGrid::m_obj_PictureBox_KeyDown(int16_t& KeyCode, int16_t& Shift)
{
    // Both values go on by reference, so a handler's change to KeyCode gets back to the sender.
    emit KeyDown(KeyCode, Shift);
}
