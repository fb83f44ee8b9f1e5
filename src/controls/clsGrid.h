#pragma once

#include "CellRect.h"
#include "Colors.h"
#include "Currency.h"
#include "PictureBox.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class clsMouseEvent;

// An owner-drawn grid of cells on a picture-box surface made inside the owner's picture box.
// Cells are 1-based (column, row); a refresh redraws only the cells whose look changed.
// Mouse events carry the cell's column and row in X and Y.
class clsGrid : public QObject {
    Q_OBJECT

public:
    explicit clsGrid(QObject* parent = nullptr);
    ~clsGrid() override;
    clsGrid(const clsGrid&) = delete;
    clsGrid& operator=(const clsGrid&) = delete;

    // Makes the drawing surface and the buffer inside the picture box and hooks the surface; 1 × 1 cells.
    void Initialize(::PictureBox* objPictureBox);
    // The drawing surface; null before Initialize.
    [[nodiscard]] ::PictureBox* PictureBox() const { return m_obj_PictureBox; }
    void SetVisible(bool blnValue);
    [[nodiscard]] float Left();
    void SetLeft(float sngValue);
    [[nodiscard]] float Top();
    void SetTop(float sngValue);
    // The surface's size, brought up to date with the layout first.
    [[nodiscard]] float Width();
    [[nodiscard]] float Height();
    [[nodiscard]] bool Appearance() const { return m_Appearance; }
    // True for 3-D cells; resets every back colour to the appearance's default and marks nothing.
    void SetAppearance(bool value);
    void SetFontSize(float sngValue);

    [[nodiscard]] int32_t ColWidth(int32_t Index) const;
    void SetColWidth(int32_t Index, int32_t value);
    [[nodiscard]] int32_t RowHeight(int32_t Index) const;
    void SetRowHeight(int32_t Index, int32_t value);

    [[nodiscard]] ColorValue ForeColor(int32_t lngCol, int32_t lngRow) const;
    void SetForeColor(int32_t lngCol, int32_t lngRow, ColorValue value);
    [[nodiscard]] ColorValue BackColor(int32_t lngCol, int32_t lngRow) const;
    void SetBackColor(int32_t lngCol, int32_t lngRow, ColorValue value);
    [[nodiscard]] int32_t ImageIndex(int32_t lngCol, int32_t lngRow) const;
    void SetImageIndex(int32_t lngCol, int32_t lngRow, int32_t value);
    [[nodiscard]] QString Caption(int32_t lngCol, int32_t lngRow) const;
    void SetCaption(int32_t lngCol, int32_t lngRow, const QString& value);
    // 0 left, 1 right, 2 centred.
    [[nodiscard]] int16_t Alignment(int32_t lngCol, int32_t lngRow) const;
    void SetAlignment(int32_t lngCol, int32_t lngRow, int16_t value);
    // Never causes a redraw.
    [[nodiscard]] QString ToolTipText(int32_t lngCol, int32_t lngRow) const;
    void SetToolTipText(int32_t lngCol, int32_t lngRow, const QString& value);
    [[nodiscard]] Currency Percent(int32_t lngCol, int32_t lngRow) const;
    void SetPercent(int32_t lngCol, int32_t lngRow, Currency value);
    [[nodiscard]] ColorValue PercentColor(int32_t lngCol, int32_t lngRow) const;
    void SetPercentColor(int32_t lngCol, int32_t lngRow, ColorValue value);

    // The picture becomes the surface's custom mouse pointer.
    void SetMousePointer(const QImage& objImage);
    // True: cells are drawn straight onto the surface; false: composed in the buffer and copied.
    void SetSpeedDraw(bool blnValue) { m_SpeedDraw = blnValue; }
    // True: the visible surface takes the keyboard focus after each refresh, on entry and on a click.
    void SetAutoFocus(bool blnValue) { m_AutoFocus = blnValue; }

    // lngCol × lngRow new cells, all dirty, every column lngDefCol and every row lngDefRow pixels at 96 dots per inch.
    void SetGridColRow(int32_t lngCol, int32_t lngRow, int32_t lngDefCol, int32_t lngDefRow);
    void ForeColorAll(ColorValue value);
    void ForeColorCol(int32_t lngCol, ColorValue value);
    void ForeColorRow(int32_t lngRow, ColorValue value);
    void BackColorAll(ColorValue value);
    void BackColorCol(int32_t lngCol, ColorValue value);
    void BackColorRow(int32_t lngRow, ColorValue value);
    void PercentColorAll(ColorValue value);

    // Redraws the dirty cells with the surface hidden, then shows it and puts it on the screen.
    void Refresh();
    // Draws one cell now; the surface shows it at its next repaint.
    void RefreshCell(int32_t lngCol, int32_t lngRow);

    void SetImage(const QList<QImage>& objImages);
    // Adds an image that the buffered path paints on cells whose back colour is lngColor.
    void SetColorImage(const QImage& objImage, ColorValue lngColor);

    [[nodiscard]] CellRect GetCellRect(int32_t lngCol, int32_t lngRow) const;

    // How many cells the grid has drawn so far, for measuring.
    [[nodiscard]] int64_t DrawnCellCount() const { return m_DrawnCellCount; }

signals:
    void MouseEnter();
    void MouseClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseDblClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseWheel(int16_t& z, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseLeave();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);

private:
    struct Cell {
        ColorValue ForeColor = 0;
        ColorValue BackColor = 0;
        int32_t ImageIndex = -1;
        QString Caption;
        int16_t Alignment = 2;
        QString ToolTipText;
        Currency Percent;
        ColorValue PercentColor = 0;
        bool Dirty = true;
    };

    // The cell's area inside its frame and its caption's size, as both drawing paths measure them.
    struct InnerArea {
        float w = 0;
        float h = 0;
        float tw = 0;
        float th = 0;
    };

    // Drawing before Initialize, or after the window took the picture boxes with it, is an error to the caller.
    [[nodiscard]] ::PictureBox& Surface() const;
    [[nodiscard]] ::PictureBox& Buffer() const;
    [[nodiscard]] bool CheckInitialized(const char* procName) const;
    void CreateSurfaces();
    void InitGridArrays(int32_t lngCol, int32_t lngRow, int32_t lngDefCol, int32_t lngDefRow);
    void ResetBackColors();
    // A cell setter's rule: the cell is marked only when the value changes.
    template <class T>
    void StoreCell(int32_t lngCol, int32_t lngRow, T Cell::*field, const T& value);
    // The colour setters' rule over many cells: only a cell whose colour changes is marked.
    void StoreAll(ColorValue Cell::*field, ColorValue value);
    void StoreCol(int32_t lngCol, ColorValue Cell::*field, ColorValue value);
    void StoreRow(int32_t lngRow, ColorValue Cell::*field, ColorValue value);
    void CalcCellPositions();
    void ResizeSurface();
    void RedrawDirtyCells();
    void DrawCell(int32_t lngCol, int32_t lngRow);
    void DrawCellFrame(const CellRect& rect, const Cell& cell);
    void DrawCellBuffered(int32_t lngCol, int32_t lngRow, const CellRect& rect, const Cell& cell);
    void DrawCellDirect(int32_t lngCol, int32_t lngRow, const CellRect& rect, const Cell& cell);
    [[nodiscard]] InnerArea InnerAreaOf(int32_t lngCol, int32_t lngRow, const Cell& cell) const;
    void ApplyFocusRule();
    void HitTestCell(int32_t X, int32_t Y, int32_t& lngCol, int32_t& lngRow) const;
    [[nodiscard]] int32_t FindColorImage(ColorValue color) const;
    [[nodiscard]] const QImage& ImageAt(int32_t index) const;
    [[nodiscard]] Cell& At(int32_t lngCol, int32_t lngRow);
    [[nodiscard]] const Cell& At(int32_t lngCol, int32_t lngRow) const;
    [[nodiscard]] int32_t CheckedCol(int32_t lngCol) const;
    [[nodiscard]] int32_t CheckedRow(int32_t lngRow) const;

    void cMouseEvent_MouseEnter();
    void cMouseEvent_MouseClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void cMouseEvent_MouseDblClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void cMouseEvent_MouseMove(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void cMouseEvent_MouseWheel(int16_t& z, int16_t& Shift, int32_t& X, int32_t& Y);
    void m_obj_PictureBox_KeyDown(int16_t& KeyCode, int16_t& Shift);

    bool m_Initialized = false;
    int32_t m_Cols = 0;
    int32_t m_Rows = 0;
    std::vector<int32_t> m_ColWidth;
    std::vector<int32_t> m_RowHeight;
    std::vector<int32_t> m_CellLeft;
    std::vector<int32_t> m_CellTop;
    std::vector<Cell> m_Cells;
    bool m_LayoutDirty = false;
    bool m_Appearance = false;
    QList<QImage> m_Images;
    std::vector<ColorValue> m_ImageColors;
    int32_t m_ImageCount = 0;
    bool m_ColorImageMode = false;

    QPointer<QWidget> m_Parent;
    QPointer<::PictureBox> m_Container;
    QPointer<::PictureBox> m_obj_PictureBox;
    QPointer<::PictureBox> m_Buffer;
    clsMouseEvent* cMouseEvent;
    bool m_SpeedDraw = false;
    bool m_AutoFocus = false;
    int64_t m_DrawnCellCount = 0;
};
