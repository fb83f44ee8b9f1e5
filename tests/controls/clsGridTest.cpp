/*
 * Checks the plain grid at pixel level: cell layout, hit testing, redraw counts, both drawing
 * paths and the signals that carry a cell. A layout call marks cells, Refresh draws the marked
 * ones onto the surface, and the tests then read the surface's image or the running count of drawn
 * cells. With SetSpeedDraw off a cell goes through a buffer of its inner size, with it on it is
 * drawn straight onto the surface. A flat grid has a one-pixel line before each column and one
 * after the last, so a cell's inner area starts one pixel past its Left and Top.
 */
#include "Colors.h"
#include "GridTestSupport.h"
#include "RaisedError.h"
#include "RuntimeError.h"
#include "MsgBoxResponder.h"
#include "PictureBox.h"
#include "TestForm.h"
#include "WindowProcedure.h"
#include "clsGrid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The grid takes its colours as ColorValue, while pixels read from an image come back as QColor,
// so both forms are needed.
constexpr ColorValue White = Colors::RGB(255, 255, 255);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
}

class clsGridTest : public ::testing::Test {
protected:
    // Without further calls the grid is one flat cell of 30 x 20, which several tests below rely
    // on.
    clsGridTest() { grid.Initialize(&form.Container()); }

    // The sheet list's header strip: four cells 30, 20, 40 and 40 pixels wide.
    void HeaderLayout()
    {
        // Has to come before the widths, since it resets the cells and gives every column the
        // width 30.
        grid.SetGridColRow(4, 1, 30, 20);
        const int32_t widths[] = {30, 20, 40, 40};
        for (int32_t col = 1; col <= 4; ++col)
            grid.SetColWidth(col, widths[col - 1]);
    }

    // The cells that one Refresh draws.
    int64_t DrawnByRefresh()
    {
        // The counter only grows, so the cells drawn by one Refresh are the difference between two
        // readings.
        const int64_t before = grid.DrawnCellCount();
        grid.Refresh();
        return grid.DrawnCellCount() - before;
    }

    [[nodiscard]] QColor Pixel(int x, int y) { return grid.PictureBox()->Image().pixelColor(x, y); }

    // The column and row that a mouse move at the surface point reports; the press keeps the mouse
    // with the surface, so points beyond its edge are reported too.
    std::pair<int32_t, int32_t> CellAt(QPoint point)
    {
        // Stays at 0,0 when the move raises no signal, which no valid cell equals because columns
        // and rows count from 1.
        std::pair<int32_t, int32_t> cell{0, 0};
        const auto connection = QObject::connect(&grid, &clsGrid::MouseMove, [&](int16_t&, int16_t&, int32_t& x, int32_t& y) { cell = {x, y}; });
        QTest::mouseMove(grid.PictureBox(), point);
        // The listener refers to a local variable and must be gone before the function returns.
        QObject::disconnect(connection);
        return cell;
    }

    // A box nobody expects would otherwise wait for a click that never comes.
    void TearDown() override { EXPECT_EQ(unexpectedBoxes.Count(), 0u); }

    // Built first and destroyed last, so a box raised while the grid or the form is set up or torn
    // down still finds its responder.
    MsgBoxResponder unexpectedBoxes;
    TestForm form;
    clsGrid grid;
};

TEST_F(clsGridTest, HeaderStripLayout)
{
    HeaderLayout();
    // Each Left is the previous one plus its width plus one line: 0 + 30 + 1 = 31, 31 + 20 + 1 =
    // 52, 52 + 40 + 1 = 93. Right is Left plus the width, the last inner pixel rather than the
    // next line.
    const float lefts[] = {0, 31, 52, 93};
    const float rights[] = {30, 51, 92, 133};
    for (int32_t col = 1; col <= 4; ++col) {
        const CellRect rect = grid.GetCellRect(col, 1);
        EXPECT_EQ(rect.Left, lefts[col - 1]);
        EXPECT_EQ(rect.Top, 0);
        EXPECT_EQ(rect.Right, rights[col - 1]);
        EXPECT_EQ(rect.Bottom, 20);
    }
    // The widths add up to 130 and five lines make 135; one row of 20 with two lines makes 22.
    EXPECT_EQ(grid.Width(), 135);
    EXPECT_EQ(grid.Height(), 22);
    EXPECT_EQ(grid.PictureBox()->pos(), QPoint(0, 0)) << "the surface starts at the container's corner";

    grid.SetAppearance(true);
    EXPECT_EQ(grid.Width(), 135) << "the appearance alone does not mark the layout";
    // Repeating the layout applies the new appearance: one edge pixel per cell instead of the
    // extra closing line, so 130 + 4 = 134 and 20 + 1 = 21. The default back colour turns to
    // silver as well.
    HeaderLayout();
    EXPECT_EQ(grid.Width(), 134);
    EXPECT_EQ(grid.Height(), 21);
    EXPECT_EQ(grid.BackColor(1, 1), Colors::RGB(192, 192, 192));
}

TEST_F(clsGridTest, HitTest)
{
    HeaderLayout();
    grid.Refresh();
    QTest::mouseMove(grid.PictureBox(), QPoint(3, 3));
    QTest::mousePress(grid.PictureBox(), Qt::LeftButton, {}, QPoint(3, 3));
    struct Case {
        QPoint point;
        int32_t col;
        int32_t row;
    };
    // A line belongs to the cell before it: x 31 is still column 1 and 32 is column 2. Points
    // beyond the left or right edge report column 1, and points above or below the single row
    // report row 1.
    const Case cases[] = {
        {{31, 5}, 1, 1}, {{32, 5}, 2, 1}, {{134, 5}, 4, 1}, {{135, 5}, 1, 1},
        {{-4, 5}, 1, 1}, {{60, 21}, 3, 1}, {{60, 22}, 3, 1}, {{60, -3}, 3, 1},
    };
    for (const Case& c : cases) {
        const auto [col, row] = CellAt(c.point);
        EXPECT_EQ(col, c.col) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(row, c.row) << c.point.x() << "," << c.point.y();
    }
    // A hidden column takes no pixel and is never hit.
    grid.SetColWidth(2, -5);
    // A negative width is stored as 0. Column 3 then starts at 31, where column 2 used to start,
    // and x 32 hits column 3.
    EXPECT_EQ(grid.ColWidth(2), 0);
    EXPECT_EQ(grid.GetCellRect(3, 1).Left, 31);
    EXPECT_EQ(CellAt({32, 5}).first, 3);
    QTest::mouseRelease(grid.PictureBox(), Qt::LeftButton, {}, QPoint(3, 3));
}

TEST_F(clsGridTest, OnlyChangedCellsAreRedrawn)
{
    HeaderLayout();
    // A new layout marks all four cells; the second Refresh finds nothing left to draw.
    EXPECT_EQ(DrawnByRefresh(), 4);
    EXPECT_EQ(DrawnByRefresh(), 0);

    struct Case {
        const char* name;
        std::function<void()> change;
        int64_t drawn;
    };
    // The changes build on each other, so their order matters: one cell is recoloured first, which
    // leaves three for the whole row. Setting an equal value marks nothing, with captions compared
    // by case. Column widths and row heights mark cells even when unchanged: width 20 for column 2
    // redraws columns 2 to 4. A column of width 0 is not drawn.
    const Case cases[] = {
        {"same caption", [&] { grid.SetCaption(2, 1, QString()); }, 0},
        {"new caption", [&] { grid.SetCaption(2, 1, QStringLiteral("No")); }, 1},
        {"caption in other case", [&] { grid.SetCaption(2, 1, QStringLiteral("no")); }, 1},
        {"same colours", [&] { grid.BackColorAll(White); grid.ForeColorRow(1, 0); grid.PercentColorAll(Colors::RGB(175, 175, 240)); }, 0},
        {"one back colour", [&] { grid.SetBackColor(3, 1, Colors::ButtonFace); }, 1},
        {"the rest of the row", [&] { grid.BackColorRow(1, Colors::ButtonFace); }, 3},
        {"percent and alignment", [&] { grid.SetPercent(1, 1, Currency::FromTenThousandths(500000)); grid.SetAlignment(4, 1, 0); }, 2},
        {"tool tip", [&] { grid.SetToolTipText(1, 1, QStringLiteral("tip")); }, 0},
        {"image index", [&] { grid.SetImageIndex(1, 1, -1); grid.SetImageIndex(2, 1, 0); }, 1},
        {"same column width", [&] { grid.SetColWidth(2, 20); }, 3},
        {"row height", [&] { grid.SetRowHeight(1, 20); }, 4},
        {"appearance", [&] { grid.SetAppearance(true); grid.SetFontSize(12); }, 0},
        {"hidden column", [&] { grid.SetColWidth(4, 0); }, 0},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(DrawnByRefresh(), c.drawn) << c.name;
    }
}

TEST_F(clsGridTest, SetGridColRowStartsAfreshAndKeepsTheImages)
{
    grid.SetImage({SolidImage(8, Red)});
    grid.SetCaption(1, 1, QStringLiteral("x"));
    // Brings back the defaults for every cell but leaves the image list alone, which the drawn
    // picture at the end proves.
    grid.SetGridColRow(2, 3, 30, 20);
    EXPECT_EQ(grid.Caption(1, 1), QString());
    EXPECT_EQ(grid.Alignment(2, 3), 2);
    EXPECT_EQ(grid.ImageIndex(2, 3), -1);
    EXPECT_EQ(grid.PercentColor(2, 3), Colors::RGB(175, 175, 240));
    EXPECT_EQ(grid.BackColor(2, 3), White);
    grid.SetSpeedDraw(true);
    grid.SetImageIndex(1, 1, 0);
    EXPECT_NO_THROW(grid.Refresh());
    // An 8-pixel picture in a 30 x 20 area starts at (30 - 8) / 2 = 11 and (20 - 8) / 2 = 6, plus
    // one pixel each for the line: 12,7.
    EXPECT_EQ(Pixel(12, 7), Red);
}

TEST_F(clsGridTest, CellsOutsideTheGridAreSubscriptErrors)
{
    grid.SetGridColRow(2, 2, 30, 20);
    EXPECT_EQ(NumberRaisedBy([&] { (void)grid.Caption(3, 1); }), RuntimeError::SubscriptOutOfRange);
    // Rows count from 1, so 0 is as much out of range as a number past the end.
    EXPECT_EQ(NumberRaisedBy([&] { grid.SetBackColor(1, 0, 0); }), RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(NumberRaisedBy([&] { grid.SetColWidth(3, 10); }), RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(NumberRaisedBy([&] { grid.ForeColorRow(3, 0); }), RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(NumberRaisedBy([&] { grid.SetGridColRow(0, 1, 30, 20); }), RuntimeError::SubscriptOutOfRange);
}

TEST(clsGrid, SizeAndSurfaceMembersBeforeInitializeAreReported)
{
    MsgBoxResponder boxes;
    clsGrid grid;
    // Each getter answers 0 and each setter does nothing, and every call reports itself in a box,
    // which the titles below list in call order.
    EXPECT_EQ(grid.Width(), 0);
    EXPECT_EQ(grid.Height(), 0);
    EXPECT_EQ(grid.Left(), 0);
    EXPECT_EQ(grid.Top(), 0);
    grid.SetLeft(3);
    grid.SetTop(3);
    grid.SetVisible(true);
    grid.SetFontSize(12);
    QStringList titles;
    for (const auto& box : boxes.Boxes()) {
        EXPECT_EQ(box.text, QStringLiteral("Initialize Err"));
        EXPECT_EQ(box.style, 48);
        titles << box.title;
    }
    // Refresh and SetMousePointer raise an error where the members above show a box.
    EXPECT_EQ(NumberRaisedBy([&] { grid.Refresh(); }), RuntimeError::ObjectVariableNotSet) << "nothing may be drawn";
    EXPECT_EQ(NumberRaisedBy([&] { grid.SetMousePointer(SolidImage(4, Red)); }), RuntimeError::ObjectVariableNotSet);
    const QString head = QStringLiteral("Quilmo / clsGrid / ");
    EXPECT_EQ(titles, (QStringList{head + "Width", head + "Height", head + "Left", head + "Top", head + "Left", head + "Top", head + "Visible", head + "FontSize"}));
}

TEST_F(clsGridTest, FlatCellWithPercentBar)
{
    grid.SetBackColor(1, 1, Colors::RGB(0, 255, 0));
    // 500000 ten-thousandths are 50, so the bar covers half of the 30 inner pixels.
    grid.SetPercent(1, 1, Currency::FromTenThousandths(500000));
    grid.SetPercentColor(1, 1, Colors::RGB(0, 0, 255));
    grid.Refresh();
    ASSERT_EQ(grid.PictureBox()->size(), QSize(32, 22));
    for (const QPoint line : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 21), QPoint(31, 21), QPoint(31, 10), QPoint(10, 21), QPoint(0, 10)})
        EXPECT_EQ(Pixel(line.x(), line.y()), Silver) << line.x() << "," << line.y();
    EXPECT_EQ(Pixel(1, 1), QColor(Qt::blue));
    // The buffer lands one pixel right and down of the cell's corner, so its column 15 appears at
    // 16 and 17 is the first pixel past the bar.
    EXPECT_EQ(Pixel(16, 20), QColor(Qt::blue)) << "the bar is the box (0, 0)-(15, 20) of the buffer";
    EXPECT_EQ(Pixel(17, 10), QColor(Qt::green));
    EXPECT_EQ(Pixel(30, 20), QColor(Qt::green)) << "the inner area is 30 x 20";
}

TEST_F(clsGridTest, ThreeDimensionalCell)
{
    // Set before the layout call, because the appearance takes effect on sizes only when the
    // layout is made.
    grid.SetAppearance(true);
    grid.SetGridColRow(1, 1, 30, 20);
    grid.Refresh();
    ASSERT_EQ(grid.PictureBox()->size(), QSize(31, 21));
    // White runs along the top and left, grey along the bottom and right. Grey wins where they
    // meet, at the top right and bottom left corners.
    for (const QPoint lit : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 19), QPoint(15, 0)})
        EXPECT_EQ(Pixel(lit.x(), lit.y()), QColor(Qt::white)) << lit.x() << "," << lit.y();
    for (const QPoint shade : {QPoint(30, 0), QPoint(30, 19), QPoint(30, 20), QPoint(0, 20), QPoint(15, 20)})
        EXPECT_EQ(Pixel(shade.x(), shade.y()), Grey) << shade.x() << "," << shade.y();
    EXPECT_EQ(Pixel(1, 1), Silver);
    EXPECT_EQ(Pixel(29, 19), Silver) << "the inner area is 29 x 19";
}

TEST_F(clsGridTest, TheBufferedPathCutsTextAtTheCellAndTheDirectPathRunsOn)
{
    const QString wide = QStringLiteral("ＷＷＷＷＷＷＷＷ");
    // Both paths run on the same grid; the layout call at the start of each round clears the
    // caption and alignment of the round before.
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "buffered");
        grid.SetSpeedDraw(direct);
        grid.SetGridColRow(2, 1, 30, 20);
        // Draws both empty cells first, so the next Refresh draws only cell 1. Otherwise cell 2
        // would be drawn after it and cover the text that runs over.
        grid.Refresh();
        grid.SetCaption(1, 1, wide);
        grid.SetAlignment(1, 1, 0);
        grid.Refresh();
        const QImage& image = grid.PictureBox()->Image();
        EXPECT_TRUE(HasInk(image, QRect(3, 1, 28, 20)));
        EXPECT_FALSE(HasInk(image, QRect(1, 1, 2, 20))) << "left alignment starts two pixels in";
        // Columns 32 to 61 are the inner area of cell 2. The silver line between the cells is too
        // light to count as ink.
        EXPECT_EQ(HasInk(image, QRect(32, 1, 30, 20)), direct);
    }
}

TEST_F(clsGridTest, WideRightAlignedTextStartsAtTheLeftLineOnTheDirectPath)
{
    grid.SetSpeedDraw(true);
    grid.SetGridColRow(2, 1, 30, 20);
    // As above, cell 1 is drawn beforehand, so any ink found in it must come from cell 2.
    grid.Refresh();
    grid.SetCaption(2, 1, QStringLiteral("ＷＷＷＷＷＷ"));
    // Text wider than the cell would start left of it when aligned right. The start is held at the
    // cell's left line, x 31, and the text runs on to the right instead.
    grid.SetAlignment(2, 1, 1);
    grid.Refresh();
    const QImage& image = grid.PictureBox()->Image();
    EXPECT_FALSE(HasInk(image, QRect(1, 1, 29, 20))) << "nothing runs back over the cell to the left";
    EXPECT_TRUE(HasInk(image, QRect(31, 1, 4, 20)));
}

TEST_F(clsGridTest, TextLandsWhereItsAlignmentAndTheRowHeightPutIt)
{
    // Three 80-pixel columns over a 20-pixel and a 40-pixel row; the square's ink shows where it was printed.
    const QString square = QStringLiteral("■");
    struct Case {
        const char* name;
        int32_t col;
        int32_t row;
        int16_t alignment;
    };
    const Case cases[] = {
        {"left", 1, 1, 0}, {"right", 2, 1, 1}, {"centred", 3, 1, 2}, {"left in the tall row", 1, 2, 0}, {"centred in the tall row", 3, 2, 2},
    };
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "buffered");
        grid.SetSpeedDraw(direct);
        grid.SetGridColRow(3, 2, 30, 20);
        // The layout call gives each column 30 pixels, too little to tell the three alignments
        // clearly apart, so each is widened afterwards.
        for (int32_t col = 1; col <= 3; ++col)
            grid.SetColWidth(col, 80);
        grid.SetRowHeight(2, 40);
        for (const Case& c : cases) {
            grid.SetCaption(c.col, c.row, square);
            grid.SetAlignment(c.col, c.row, c.alignment);
        }
        grid.Refresh();
        const float tw = grid.PictureBox()->TextWidth(square);
        const float th = grid.PictureBox()->TextHeight(square);
        // Searches inside the cell's lines, so ink from a neighbouring cell is not measured.
        const auto ink = [&](int32_t col, int32_t row) {
            const CellRect rect = grid.GetCellRect(col, row);
            return InkBounds(grid.PictureBox()->Image(), QRect(QPoint(rect.Left + 1, rect.Top + 1), QPoint(rect.Right, rect.Bottom)));
        };
        // Measured from the left-aligned square of the short row, two pixels in and centred in 20 pixels.
        const QRect reference = ink(1, 1);
        ASSERT_FALSE(reference.isEmpty());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const CellRect rect = grid.GetCellRect(c.col, c.row);
            const float width = grid.ColWidth(c.col);
            const float height = grid.RowHeight(c.row);
            // The offsets inside a cell: two pixels in from the left, two in from the right, or
            // half the space left over. They use the text width the surface itself reports, so
            // they hold for whatever font is set.
            const float x = c.alignment == 0 ? 2 : c.alignment == 1 ? width - tw - 2 : (width - tw) / 2;
            const float y = (height - th) / 2;
            const QRect found = ink(c.col, c.row);
            // Comparing with the reference cancels the blank margin inside the glyph. The short
            // row's own offset is taken off too: for the tall row that gives 21 + (40 - th) / 2 -
            // (20 - th) / 2 = 31, whatever the text height. One pixel is allowed for rounding.
            EXPECT_NEAR(found.left() - reference.left(), rect.Left + x - 2, 1);
            EXPECT_NEAR(found.top() - reference.top(), rect.Top + y - (20 - th) / 2, 1);
        }
    }
}

TEST_F(clsGridTest, TextIsDrawnInItsCellsForeColour)
{
    const QString square = QStringLiteral("■");
    const QColor colours[] = {Red, QColor(Qt::blue), QColor(Qt::black)};
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "buffered");
        grid.SetSpeedDraw(direct);
        grid.SetGridColRow(3, 1, 30, 20);
        // Column 3 is left at the default text colour, black, to show that the colour of the cell
        // drawn before does not carry over.
        grid.SetForeColor(1, 1, Colors::RGB(255, 0, 0));
        grid.SetForeColor(2, 1, Colors::RGB(0, 0, 255));
        for (int32_t col = 1; col <= 3; ++col)
            grid.SetCaption(col, 1, square);
        grid.Refresh();
        for (int32_t col = 1; col <= 3; ++col) {
            const CellRect rect = grid.GetCellRect(col, 1);
            const QRect inner(QPoint(rect.Left + 1, rect.Top + 1), QPoint(rect.Right, rect.Bottom));
            // Red and blue each differ from white by 510 and black by 765. Blended edge pixels
            // differ less, so the strongest pixel is the text colour itself.
            EXPECT_EQ(StrongestInk(grid.PictureBox()->Image(), inner, Qt::white), colours[col - 1]) << "column " << col;
        }
    }
}

TEST_F(clsGridTest, ImagesOnBothPaths)
{
    grid.SetColorImage(SolidImage(8, Red), Colors::RGB(1, 2, 3));
    // The cell's back colour equals the one given with the picture, and that match alone makes the
    // buffered path show the picture, with no image index set. The area around it is white, not
    // the matching colour.
    grid.SetBackColor(1, 1, Colors::RGB(1, 2, 3));
    grid.Refresh();
    EXPECT_EQ(Pixel(12, 7), Red) << "centred in the 30 x 20 buffer";
    EXPECT_EQ(Pixel(11, 7), QColor(Qt::white));
    // The picture covers x 12 to 19 and y 7 to 14, so x 20 is just outside it.
    EXPECT_EQ(Pixel(20, 14), QColor(Qt::white));

    grid.SetSpeedDraw(true);
    grid.SetBackColor(1, 1, Colors::RGB(0, 255, 0));
    // On the direct path the picture is chosen by index; index 0 finds the same picture, over the
    // cell's green.
    grid.SetImageIndex(1, 1, 0);
    grid.Refresh();
    EXPECT_EQ(Pixel(12, 7), Red) << "centred between the cell's lines";
    EXPECT_EQ(Pixel(19, 14), Red);
    EXPECT_EQ(Pixel(20, 14), QColor(Qt::green));
}

TEST_F(clsGridTest, ADrawingErrorEndsTheRefreshAndLeavesTheSurfaceHidden)
{
    grid.SetSpeedDraw(true);
    grid.SetGridColRow(2, 1, 30, 20);
    // There is no image 5, so drawing cell 1 raises an error before cell 2 has its turn.
    grid.SetImageIndex(1, 1, 5);
    EXPECT_EQ(NumberRaisedBy([&] { grid.Refresh(); }), RuntimeError::SubscriptOutOfRange);
    // The surface is hidden while drawing and shown only at the end of a Refresh that completes.
    EXPECT_TRUE(grid.PictureBox()->isHidden());
    EXPECT_EQ(DrawnByRefresh(), 1) << "the failed cell is no longer dirty, the one after it still is";
    EXPECT_FALSE(grid.PictureBox()->isHidden());
}

TEST_F(clsGridTest, RefreshShowsTheSurfaceAndTakesTheFocus)
{
    grid.Refresh();
    grid.SetVisible(false);
    // Refresh shows the surface even after SetVisible(false), but leaves the focus where it was
    // until AutoFocus is set.
    grid.Refresh();
    EXPECT_TRUE(grid.PictureBox()->isVisible());
    EXPECT_FALSE(grid.PictureBox()->hasFocus());
    grid.SetAutoFocus(true);
    grid.Refresh();
    EXPECT_TRUE(grid.PictureBox()->hasFocus());
}

TEST_F(clsGridTest, MouseEventsCarryTheCellAndMovesSetTheToolTip)
{
    HeaderLayout();
    grid.SetToolTipText(3, 1, QStringLiteral("three"));
    grid.Refresh();
    QStringList log;
    QObject::connect(&grid, &clsGrid::MouseEnter, [&] { log << QStringLiteral("Enter"); });
    QObject::connect(&grid, &clsGrid::MouseClick, [&](int16_t& b, int16_t& s, int32_t& x, int32_t& y) { log << QStringLiteral("Click %1 %2 %3,%4").arg(b).arg(s).arg(x).arg(y); });
    QObject::connect(&grid, &clsGrid::MouseDblClick, [&](int16_t& b, int16_t&, int32_t& x, int32_t& y) { log << QStringLiteral("DblClick %1 %2,%3").arg(b).arg(x).arg(y); });
    QObject::connect(&grid, &clsGrid::MouseWheel, [&](int16_t& z, int16_t&, int32_t& x, int32_t& y) { log << QStringLiteral("Wheel %1 %2,%3").arg(z).arg(x).arg(y); });
    QObject::connect(&grid, &clsGrid::MouseLeave, [&] { log << QStringLiteral("Leave"); });
    QTest::mouseMove(&form.Container(), QPoint(300, 250));
    QTest::mouseMove(grid.PictureBox(), QPoint(60, 5));
    // The first move onto the surface raises only MouseEnter; this second one sets the tip for
    // column 3.
    QTest::mouseMove(grid.PictureBox(), QPoint(61, 5));
    EXPECT_EQ(grid.PictureBox()->toolTip(), QStringLiteral("three"));
    QTest::mouseMove(grid.PictureBox(), QPoint(40, 5));
    // Column 2 has no tip of its own, so the one from column 3 must be cleared.
    EXPECT_EQ(grid.PictureBox()->toolTip(), QString());
    // The right button arrives as 2 and Control as 2 in the shift argument; x 100 lies in column
    // 4, which starts after the line at 93.
    QTest::mouseClick(grid.PictureBox(), Qt::RightButton, Qt::ControlModifier, QPoint(100, 5));
    // The expected log has one DblClick and no separate Click for this pair.
    QTest::mouseDClick(grid.PictureBox(), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(grid.PictureBox(), Qt::LeftButton, {}, QPoint(10, 5));
    // x 53 is the first inner pixel of column 3, just past the line at 52.
    QWheelEvent wheel(QPointF(53, 5), QPointF(grid.PictureBox()->mapToGlobal(QPoint(53, 5))), QPoint(), QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.PictureBox(), &wheel);
    QTest::mouseMove(&form.Container(), QPoint(300, 250));
    EXPECT_EQ(log, (QStringList{QStringLiteral("Enter"), QStringLiteral("Click 2 2 4,1"), QStringLiteral("DblClick 1 1,1"),
                                QStringLiteral("Wheel 120 3,1"), QStringLiteral("Leave")}));
}

TEST_F(clsGridTest, AMoveShowsTheToolTipOfTheCellItReportsInEveryRow)
{
    grid.SetGridColRow(2, 3, 30, 20);
    for (int32_t col = 1; col <= 2; ++col)
        for (int32_t row = 1; row <= 3; ++row)
            grid.SetToolTipText(col, row, QStringLiteral("%1,%2").arg(col).arg(row));
    grid.Refresh();
    QTest::mouseMove(&form.Container(), QPoint(300, 250));
    // Uses up the entry, which sets no tip, so that every move in the loop counts as a move.
    QTest::mouseMove(grid.PictureBox(), QPoint(1, 1));
    for (int32_t col = 1; col <= 2; ++col) {
        for (int32_t row = 1; row <= 3; ++row) {
            // Columns repeat every 31 pixels and rows every 21, so adding 15 and 10 hits the
            // middle: cell 2,3 is met at 46,52.
            QTest::mouseMove(grid.PictureBox(), QPoint((col - 1) * 31 + 15, (row - 1) * 21 + 10));
            EXPECT_EQ(grid.PictureBox()->toolTip(), QStringLiteral("%1,%2").arg(col).arg(row));
        }
    }
    // The tip follows the cell as a listener leaves it.
    QObject::connect(&grid, &clsGrid::MouseMove, [](int16_t&, int16_t&, int32_t& x, int32_t& y) {
        x = 1;
        y = 2;
    });
    // The point lies in cell 2,3, but the listener has written 1,2 into the references, and the
    // tip is looked up after it returns.
    QTest::mouseMove(grid.PictureBox(), QPoint(50, 55));
    EXPECT_EQ(grid.PictureBox()->toolTip(), QStringLiteral("1,2"));
    QTest::mouseMove(&form.Container(), QPoint(300, 250));
}

TEST_F(clsGridTest, KeyDownPassesTheKeyOnByReference)
{
    int containerKeys = 0;
    // Counts the keys that go on from the surface to its container.
    QObject::connect(&form.Container(), &PictureBox::KeyDown, [&](int16_t&, int16_t&) { ++containerKeys; });
    QStringList log;
    QObject::connect(&grid, &clsGrid::KeyDown, [&](int16_t& keyCode, int16_t& shift) {
        log << QStringLiteral("%1 %2").arg(keyCode).arg(shift);
        // The log takes the code before it is cleared. Four keys arrive and this one is dropped,
        // which leaves three for the container.
        if (keyCode == 40)
            keyCode = 0;
    });
    QTest::keyClick(grid.PictureBox(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid.PictureBox(), Qt::Key_End, Qt::ControlModifier);
    // The modifier keys come first, as the keyboard sends them.
    EXPECT_EQ(log, (QStringList{QStringLiteral("16 1"), QStringLiteral("40 1"), QStringLiteral("17 2"), QStringLiteral("35 2")}));
    EXPECT_EQ(containerKeys, 3) << "a key code set to 0 is discarded";
}

TEST_F(clsGridTest, RefreshCellDrawsAtTheNewPlaceWithoutResizingTheSurface)
{
    grid.SetGridColRow(2, 1, 30, 20);
    grid.Refresh();
    // Changes the layout without a full Refresh, so the surface keeps its width of 30 + 30 + 3 =
    // 63.
    grid.SetColWidth(1, 10);
    grid.SetBackColor(2, 1, Colors::RGB(0, 0, 255));
    grid.RefreshCell(2, 1);
    EXPECT_EQ(grid.PictureBox()->size(), QSize(63, 22));
    // The left line of column 2 is now at 10 + 1 = 11, so x 12 is its first inner pixel.
    EXPECT_EQ(Pixel(12, 5), QColor(Qt::blue)) << "column 2 now starts at 11";
    EXPECT_EQ(Pixel(62, 5), Silver) << "the old right line stays until the surface is redrawn whole";
}

TEST_F(clsGridTest, MousePointerIsTheGivenPicture)
{
    grid.SetMousePointer(SolidImage(16, Red));
    EXPECT_EQ(grid.PictureBox()->MousePointer(), 99);
    EXPECT_EQ(grid.PictureBox()->cursor().shape(), Qt::BitmapCursor);
}

TEST(clsGrid, ReleasingTheGridUnhooksTheSurfaceAndLeavesThePictureBoxes)
{
    TestForm form;
    PictureBox* surface = nullptr;
    {
        // The inner block destroys the grid while the form and its picture boxes live on.
        clsGrid grid;
        grid.Initialize(&form.Container());
        grid.Refresh();
        surface = grid.PictureBox();
    }
    EXPECT_EQ(form.Container().findChildren<PictureBox*>().size(), 2);
    // The surface has its default procedure back, so the mouse events below no longer lead to the
    // destroyed grid.
    EXPECT_EQ(WindowProcedure::Get(surface), &WindowProcedure::Default);
    QTest::mouseMove(surface, QPoint(3, 3));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(3, 3));
}

TEST(clsGrid, AWindowClosedBeforeTheGridTakesItsSurfacesAlong)
{
    // Declared outside the block so that it outlives the window and the surfaces deleted with it.
    clsGrid grid;
    {
        TestForm form;
        grid.Initialize(&form.Container());
    }
    // The grid notices the deletion and answers null, so Refresh raises the same error as before
    // Initialize instead of drawing on a deleted widget.
    EXPECT_EQ(grid.PictureBox(), nullptr);
    EXPECT_EQ(NumberRaisedBy([&] { grid.Refresh(); }), RuntimeError::ObjectVariableNotSet);
}
