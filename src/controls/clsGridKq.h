#pragma once

#include "CellRect.h"
#include "Colors.h"
#include "PictureBox.h"
#include "ScrollBar.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class clsGrid;

// A grid over a data set of any size: a window of it is shown in a clsGrid of fixed visible size, moved by
// two scroll bars, the wheel and the End, Home, Up and Down keys; one data row is selected and highlighted.
// Data members take data coordinates, forwarded members visible ones.
class clsGridKq : public QObject {
    Q_OBJECT

public:
    explicit clsGridKq(QObject* parent = nullptr);
    ~clsGridKq() override;
    clsGridKq(const clsGridKq&) = delete;
    clsGridKq& operator=(const clsGridKq&) = delete;

    // Makes the visible grid and the two hidden scroll bars inside the picture box.
    void Initialize(PictureBox* objPictureBox);
    // The surface the visible grid is drawn on, which takes the keys; none before Initialize.
    [[nodiscard]] PictureBox* Surface() const;
    void SetVisible(bool value);
    [[nodiscard]] float Left();
    void SetLeft(float value);
    [[nodiscard]] float Top();
    void SetTop(float value);
    [[nodiscard]] float Width();
    [[nodiscard]] float Height();
    // The size with the shown bars, whole pixels.
    [[nodiscard]] int32_t GridWidth();
    [[nodiscard]] int32_t GridHeight();
    void SetFontSize(float value);
    [[nodiscard]] int32_t ColWidth(int32_t Index) const;
    void SetColWidth(int32_t Index, int32_t value);
    [[nodiscard]] int32_t RowHeight(int32_t Index) const;
    void SetRowHeight(int32_t Index, int32_t value);
    // Visible cell.
    [[nodiscard]] ColorValue ForeColor(int32_t lngCol, int32_t lngRow) const;
    void SetForeColor(int32_t lngCol, int32_t lngRow, ColorValue value);
    // Data cell.
    [[nodiscard]] ColorValue BackColor(int32_t lngCol, int32_t lngRow) const;
    void SetBackColor(int32_t lngCol, int32_t lngRow, ColorValue value);
    // Data row.
    [[nodiscard]] int32_t ID(int32_t lngRow) const;
    void SetID(int32_t lngRow, int32_t value);
    // Data cell.
    [[nodiscard]] int32_t ImageIndex(int32_t lngCol, int32_t lngRow) const;
    void SetImageIndex(int32_t lngCol, int32_t lngRow, int32_t value);
    // Data cell.
    [[nodiscard]] QString Caption(int32_t lngCol, int32_t lngRow) const;
    void SetCaption(int32_t lngCol, int32_t lngRow, const QString& value);
    // Visible cell.
    [[nodiscard]] int16_t Alignment(int32_t lngCol, int32_t lngRow) const;
    void SetAlignment(int32_t lngCol, int32_t lngRow, int16_t value);
    // Visible cell.
    [[nodiscard]] QString ToolTipText(int32_t lngCol, int32_t lngRow) const;
    void SetToolTipText(int32_t lngCol, int32_t lngRow, const QString& value);
    void SetMousePointer(const QImage& objImage);
    void SetAutoFocus(bool value);
    // The visible size, not the data size.
    [[nodiscard]] int32_t Rows() const { return m_GridRows; }
    [[nodiscard]] int32_t Cols() const { return m_GridCols; }
    void SetImage(const QList<QImage>& objImages);
    // A new, empty data set; the view goes back to data cell (1, 1), the selection stays.
    void SetDataColRow(int32_t lngCol, int32_t lngRow);
    void AddColData();
    void AddRowData();
    void DelColData(int32_t lngCol);
    void DelRowData(int32_t lngRow);
    void SetGridColRow(int32_t lngCol, int32_t lngRow, int32_t lngDefCol, int32_t lngDefRow);
    // Visible coordinates.
    void ForeColorAll(ColorValue value);
    void ForeColorCol(int32_t lngCol, ColorValue value);
    void ForeColorRow(int32_t lngRow, ColorValue value);
    // Data coordinates; a column or row outside the data does nothing.
    void BackColorAll(ColorValue value);
    void BackColorCol(int32_t lngCol, ColorValue value);
    void BackColorRow(int32_t lngRow, ColorValue value);
    // Copies the visible window of the data into the grid and redraws what changed; reports its own errors.
    void Refresh();
    void Resize();
    void SelectDown();
    void SetHScroll(bool blnValue);
    void SetVScroll(bool blnValue);
    // Takes effect at the next SetGridColRow or SetDataColRow.
    void SetAutoScroll(bool blnValue) { m_AutoScroll = blnValue; }
    [[nodiscard]] int32_t ColPos() const { return m_ColPos; }
    void SetColPos(int32_t value) { m_ColPos = value; }
    [[nodiscard]] int32_t RowPos() const { return m_RowPos; }
    void SetRowPos(int32_t value);
    [[nodiscard]] int32_t SelectNo() const { return m_SelectNo; }
    void SetSelectNo(int32_t lngValue);
    void MoveLast();

    [[nodiscard]] CellRect GetCellRect(int32_t lngCol, int32_t lngRow) const;
    // How many cells the visible grid has drawn so far, for measuring.
    [[nodiscard]] int64_t DrawnCellCount() const;

signals:
    void MouseEnter();
    void MouseClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseWheel(int16_t& z, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseLeave();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void Scroll(int32_t& ColPos, int32_t& RowPos);
    void SelectChange(int32_t& SelectNo);

private:
    // The data cells in their own bounds, which a nested refresh may read while the sizes change.
    struct DataSet {
        int32_t Cols = 0;
        int32_t Rows = 0;
        std::vector<QString> Caption;
        std::vector<ColorValue> BackColor;
        std::vector<int32_t> ImageIndex;
        std::vector<int32_t> ID;

        [[nodiscard]] size_t Cell(int32_t lngCol, int32_t lngRow) const;
        [[nodiscard]] size_t Row(int32_t lngRow) const;
    };

    [[nodiscard]] ScrollBar& HBar() const;
    [[nodiscard]] ScrollBar& VBar() const;
    void CreateScrollBars();
    void MoveScrollBars();
    void UpdateScrollBars();
    void SetBarMaxima();
    void InitializeData();
    void RefreshCells();
    // Puts the old data back after a resize, leaving out one removed column or row (0 for none).
    void CopyBack(const DataSet& old, int32_t removedCol, int32_t removedRow);
    void KeyAction(int16_t KeyCode);

    void cGrid_MouseClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void cGrid_MouseMove(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void cGrid_MouseWheel(int16_t& z, int16_t& Shift, int32_t& X, int32_t& Y);
    void cGrid_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void m_obj_HScroll_Change();
    void m_obj_VScroll_Change();
    void BarChanged(int32_t& position, const ScrollBar& bar);

    clsGrid* cGrid;
    QPointer<ScrollBar> m_obj_HScroll;
    QPointer<ScrollBar> m_obj_VScroll;
    QPointer<QWidget> m_Parent;
    QPointer<PictureBox> m_Container;
    int32_t m_DataCols = 0;
    int32_t m_DataRows = 0;
    int32_t m_GridCols = 0;
    int32_t m_GridRows = 0;
    int32_t m_ColPos = 1;
    int32_t m_RowPos = 1;
    int32_t m_SelectNo = 0;
    DataSet m_Data;
    bool m_AutoScroll = true;
    bool m_HScrollVisible = false;
    bool m_VScrollVisible = false;
    bool m_Initializing = false;
};
