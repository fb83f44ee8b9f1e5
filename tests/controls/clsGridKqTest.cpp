/*
 * Drives the scrolling, selectable grid through keys, wheel, clicks and its scroll bars, then
 * compares selection, first visible row, bar value and raised signals. The fixture finds the bars
 * and the drawing surface among the container's children, since input has to go to those widgets.
 * Two kinds of row number occur throughout: a visible row v shows data row RowPos + v - 1. Colours
 * follow the selection only at a Refresh, so tests that set the selection directly refresh before
 * they look at the highlight. A shared log records Scroll and SelectChange in the order they are
 * raised.
 */
#include "Colors.h"
#include "GridTestSupport.h"
#include "RaisedError.h"
#include "RuntimeError.h"
#include "MsgBoxResponder.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TestForm.h"
#include "clsGridKq.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// Five visible rows of two columns over twenty data rows, captions "column,row".
class clsGridKqTest : public ::testing::Test {
protected:
    clsGridKqTest()
    {
        // Initialize comes first because it gives the grid its container; the searches below need
        // the controls it creates there.
        kq.Initialize(&form.Container());
        kq.SetGridColRow(2, 5, 30, 20);
        Fill(2, 20);
        for (ScrollBar* bar : form.Container().findChildren<ScrollBar*>())
            (bar->orientation() == Qt::Vertical ? vertical : horizontal) = bar;
        // Hidden picture boxes are passed over, so this runs after Fill, whose Refresh leaves the
        // drawing surface showing.
        for (PictureBox* box : form.Container().findChildren<PictureBox*>())
            if (!box->isHidden())
                surface = box;
        QObject::connect(&kq, &clsGridKq::Scroll, [this](int32_t& col, int32_t& row) { log << QStringLiteral("Scroll %1,%2").arg(col).arg(row); });
        QObject::connect(&kq, &clsGridKq::SelectChange, [this](int32_t& no) { log << QStringLiteral("Select %1").arg(no); });
    }

    // Sets the data size first, since captions outside it raise a subscript error, and refreshes
    // last so that bars and cells match the new data.
    void Fill(int32_t cols, int32_t rows)
    {
        kq.SetDataColRow(cols, rows);
        for (int32_t c = 1; c <= cols; ++c)
            for (int32_t r = 1; r <= rows; ++r)
                kq.SetCaption(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
        kq.Refresh();
    }

    // The visible row that shows the selection, 0 when none does.
    [[nodiscard]] int32_t HighlightedRow() const
    {
        // Column 1 stands for the whole row. The answer is a visible row: with RowPos 16 and data
        // row 19 selected it is 4.
        for (int32_t j = 1; j <= kq.Rows(); ++j)
            if (kq.ForeColor(1, j) == Colors::HighlightText)
                return j;
        return 0;
    }

    void Key(Qt::Key key) { QTest::keyClick(surface, key); }

    // The default point lies in visible cell 2,3: column 2 begins after the line at x 31, and row
    // 3 lies between the lines at y 42 and 63. sendEvent returns after delivery, so results can be
    // checked at once.
    void Wheel(int delta, QPoint at = {40, 50})
    {
        QWheelEvent event(QPointF(at), QPointF(surface->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &event);
    }

    // Enters the surface, so that the tracker reports wheel turns.
    void Enter()
    {
        // Moves to a container point outside the surface first, so that the second move is an
        // entry wherever the pointer was before.
        QTest::mouseMove(&form.Container(), QPoint(340, 270));
        QTest::mouseMove(surface, QPoint(10, 10));
    }

    // A box nobody expects would otherwise wait for a click that never comes.
    void TearDown() override { EXPECT_EQ(unexpectedBoxes.Count(), 0u); }

    // Declared first, so it is in place while the constructor fills the grid and outlives the grid
    // and its form. The grid in turn is destroyed before the form that holds its controls.
    MsgBoxResponder unexpectedBoxes;
    TestForm form;
    clsGridKq kq;
    ScrollBar* horizontal = nullptr;
    ScrollBar* vertical = nullptr;
    PictureBox* surface = nullptr;
    QStringList log;
};

TEST_F(clsGridKqTest, BarsAreHiddenRunTimeControlsOverTheSurfaceEdges)
{
    ASSERT_TRUE(horizontal && vertical && surface);
    for (ScrollBar* bar : {horizontal, vertical}) {
        EXPECT_TRUE(bar->objectName().startsWith(QStringLiteral("UserControl")));
        EXPECT_EQ(bar->Min(), 1);
        EXPECT_EQ(bar->LargeChange(), 10);
        EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    }
    // The last first-row is data size - visible size + 1: 2 - 2 + 1 = 1 column leaves nothing to
    // scroll, 20 - 5 + 1 = 16 rows do.
    EXPECT_EQ(horizontal->Max(), 1);
    EXPECT_EQ(vertical->Max(), 16);
    EXPECT_TRUE(horizontal->isHidden());
    EXPECT_FALSE(vertical->isHidden());
    // Five 20-pixel rows and two 30-pixel columns on a flat surface: 63 x 106.
    EXPECT_EQ(kq.Width(), 63);
    EXPECT_EQ(kq.Height(), 106);
    // Each bar overlaps the surface by two pixels: 63 - 2 = 61 across and 106 - 2 = 104 down. That
    // is why the grid width adds the bar's width less 2, and a hidden bar adds nothing.
    EXPECT_EQ(vertical->geometry(), QRect(61, 0, vertical->width(), 106));
    EXPECT_EQ(horizontal->geometry().topLeft(), QPoint(0, 104));
    EXPECT_EQ(kq.GridWidth(), 63 + vertical->width() - 2);
    EXPECT_EQ(kq.GridHeight(), 106);
    // The container keeps the form's 360 x 280 until Resize fits it to the grid.
    kq.Resize();
    EXPECT_EQ(form.Container().size(), QSize(kq.GridWidth(), 106));
    // Moving the grid takes the bar along: 7 + 61 = 68.
    kq.SetLeft(7);
    EXPECT_EQ(vertical->x(), 68);
}

TEST_F(clsGridKqTest, KeysMoveTheSelectionAndTheView)
{
    struct Step {
        Qt::Key key;
        int32_t selected;
        int32_t rowPos;
        QStringList events;
    };
    // The steps run on one grid, each from the state the step before left, beginning with no row
    // selected. SelectChange comes before Scroll, and a key that changes nothing raises neither.
    // End selects row 20 and shows it from row 16; Up then moves to 19 without scrolling, because
    // 19 is still in view.
    const Step steps[] = {
        {Qt::Key_Down, 1, 1, {QStringLiteral("Select 1")}},
        {Qt::Key_Up, 1, 1, {}},
        {Qt::Key_End, 20, 16, {QStringLiteral("Select 20"), QStringLiteral("Scroll 1,16")}},
        {Qt::Key_Down, 20, 16, {}},
        {Qt::Key_Up, 19, 16, {QStringLiteral("Select 19")}},
        {Qt::Key_Home, 1, 1, {QStringLiteral("Select 1"), QStringLiteral("Scroll 1,1")}},
        {Qt::Key_Down, 2, 1, {QStringLiteral("Select 2")}},
        {Qt::Key_Left, 2, 1, {}},
        {Qt::Key_PageDown, 2, 1, {}},
    };
    for (const Step& step : steps) {
        log.clear();
        Key(step.key);
        EXPECT_EQ(kq.SelectNo(), step.selected) << step.key;
        EXPECT_EQ(kq.RowPos(), step.rowPos) << step.key;
        EXPECT_EQ(vertical->Value(), step.rowPos) << step.key;
        EXPECT_EQ(log, step.events) << step.key;
        EXPECT_EQ(HighlightedRow(), step.selected - step.rowPos + 1) << step.key;
    }
}

TEST_F(clsGridKqTest, DownFromTheLastVisibleRowAndUpFromTheFirstScrollByOne)
{
    // Row 5 is the last in view. Down selects 6 and needs first row 6 - 5 + 1 = 2, which keeps the
    // highlight on visible row 5.
    kq.SetSelectNo(5);
    kq.Refresh();
    log.clear();
    Key(Qt::Key_Down);
    EXPECT_EQ(kq.RowPos(), 2);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Select 6"), QStringLiteral("Scroll 1,2")}));
    EXPECT_EQ(HighlightedRow(), 5);
    // With rows 2 to 6 in view, row 2 is the first, so Up has to scroll back to row 1.
    kq.SetSelectNo(2);
    Key(Qt::Key_Up);
    EXPECT_EQ(kq.RowPos(), 1);
    EXPECT_EQ(HighlightedRow(), 1);
}

TEST_F(clsGridKqTest, UpAndDownBringASelectionOutsideTheViewIntoIt)
{
    struct Case {
        const char* name;
        int32_t rowPos;
        int32_t selected;
        Qt::Key key;
        int32_t newRowPos;
        int32_t shownAt;
    };
    // The key first moves the selection, then the view. Up from 12 selects 11, and 11 - 5 + 1 = 7
    // puts it on the bottom row; down from 3 selects 4, which becomes the first row itself.
    const Case cases[] = {
        {"up from below the view shows it at the bottom", 1, 12, Qt::Key_Up, 7, 5},
        {"down from above the view shows it at the top", 10, 3, Qt::Key_Down, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kq.SetRowPos(c.rowPos);
        kq.SetSelectNo(c.selected);
        kq.Refresh();
        // Confirms that the selection really is outside the view before the key is sent.
        EXPECT_EQ(HighlightedRow(), 0);
        Key(c.key);
        EXPECT_EQ(kq.RowPos(), c.newRowPos);
        EXPECT_EQ(vertical->Value(), c.newRowPos);
        EXPECT_EQ(HighlightedRow(), c.shownAt);
    }
}

TEST_F(clsGridKqTest, TheSelectedRowIsDrawnInTheHighlightColoursAndTheOthersInBlackOnTheirBack)
{
    // Solid squares, whose inner pixels take the text colour whole.
    for (int32_t row = 3; row <= 4; ++row)
        kq.SetCaption(1, row, QStringLiteral("■"));
    // The green back colour must give way to the highlight while the row is selected.
    kq.SetBackColor(1, 3, Colors::RGB(0, 255, 0));
    kq.SetSelectNo(4);
    kq.Refresh();
    kq.SetSelectNo(3);
    kq.Refresh();
    const QImage& image = surface->Image();
    // Leaves out the cell's left and top lines; both corner points belong to the rectangle, so
    // Right and Bottom are included.
    const auto inner = [&](int32_t row) {
        const CellRect rect = kq.GetCellRect(1, row);
        return QRect(QPoint(rect.Left + 1, rect.Top + 1), QPoint(rect.Right, rect.Bottom));
    };
    const QColor highlight = Colors::ToQColor(Colors::Highlight);
    // If both system colours were equal, the text could not be told from its background and the
    // checks below would prove nothing.
    ASSERT_NE(highlight, Colors::ToQColor(Colors::HighlightText));
    EXPECT_EQ(image.pixelColor(inner(3).topLeft()), highlight);
    EXPECT_EQ(StrongestInk(image, inner(3), highlight), Colors::ToQColor(Colors::HighlightText));
    // The row selected before is back in black on its own colour.
    EXPECT_EQ(image.pixelColor(inner(4).topLeft()), QColor(Qt::white));
    EXPECT_EQ(StrongestInk(image, inner(4), Qt::white), QColor(Qt::black));
}

TEST_F(clsGridKqTest, ListenersSteerTheKeyAndSelectDownRaisesKeyDown)
{
    QStringList keys;
    // The key is logged before it is changed, so the list holds the code that arrived. Turning 36
    // (Home) into 35 (End) makes the grid act on End and select row 20.
    QObject::connect(&kq, &clsGridKq::KeyDown, [&](int16_t& keyCode, int16_t& shift) {
        keys << QStringLiteral("%1 %2").arg(keyCode).arg(shift);
        if (keyCode == 36)
            keyCode = 35;
    });
    Key(Qt::Key_Home);
    EXPECT_EQ(kq.SelectNo(), 20);
    kq.SelectDown();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("36 0"), QStringLiteral("40 0")}));
}

TEST_F(clsGridKqTest, TheWheelMovesOneRowPerTurnAndReportsVisibleCells)
{
    QStringList wheels;
    QObject::connect(&kq, &clsGridKq::MouseWheel, [&](int16_t& z, int16_t&, int32_t& x, int32_t& y) {
        // Logged before the sign is turned. The cell stays 2,3 at every scroll position, as the
        // wheel reports visible cells rather than data rows.
        wheels << QStringLiteral("%1 %2,%3").arg(z).arg(x).arg(y);
        if (z == 240)
            z = -240;
    });
    Enter();
    Wheel(120);
    EXPECT_EQ(kq.RowPos(), 1) << "up at the top stays at row 1";
    // Three notches at once still move one row; only the sign of the turn counts.
    Wheel(-360);
    EXPECT_EQ(kq.RowPos(), 2);
    Wheel(240);
    EXPECT_EQ(kq.RowPos(), 3) << "the listener turned the wheel round";
    kq.SetRowPos(16);
    Wheel(-120);
    EXPECT_EQ(kq.RowPos(), 16);
    EXPECT_EQ(wheels, (QStringList{QStringLiteral("120 2,3"), QStringLiteral("-360 2,3"), QStringLiteral("240 2,3"), QStringLiteral("-120 2,3")}));
}

TEST_F(clsGridKqTest, AClickSelectsItsDataRowWithoutSelectChange)
{
    QStringList clicks;
    QObject::connect(&kq, &clsGridKq::MouseClick, [&](int16_t& b, int16_t&, int32_t& x, int32_t& y) { clicks << QStringLiteral("%1 %2,%3").arg(b).arg(x).arg(y); });
    // With row 4 first, the click on visible row 3 means data row 4 + 3 - 1 = 6.
    kq.SetRowPos(4);
    kq.Refresh();
    log.clear();
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 50));
    EXPECT_EQ(clicks, QStringList{QStringLiteral("1 2,6")});
    EXPECT_EQ(kq.SelectNo(), 6);
    EXPECT_EQ(HighlightedRow(), 3);
    EXPECT_EQ(log, QStringList{}) << "no SelectChange and no scroll";
}

TEST_F(clsGridKqTest, AClickBelowTheDataSelectsTheLastDataRow)
{
    Fill(2, 3);
    // y 90 falls in visible row 5, past the three data rows, so the selection is capped at 3.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(10, 90));
    EXPECT_EQ(kq.SelectNo(), 3);
    // 3 - 5 + 1 = -1 would be the last first-row; the bar's maximum is held at 1 instead.
    EXPECT_EQ(vertical->Max(), 1);
    Key(Qt::Key_End);
    EXPECT_EQ(kq.RowPos(), 1) << "a first row of -1 is shown from row 1";
}

TEST_F(clsGridKqTest, SettingABarRunsANestedRefreshAndRaisesScroll)
{
    kq.SetSelectNo(7);
    log.clear();
    vertical->SetValue(5);
    EXPECT_EQ(kq.RowPos(), 5);
    EXPECT_EQ(log, QStringList{QStringLiteral("Scroll 1,5")});
    // Data row 7 with row 5 first stands on visible row 7 - 5 + 1 = 3.
    EXPECT_EQ(HighlightedRow(), 3);

    // Scroll refers to the grid's own positions.
    QObject::connect(&kq, &clsGridKq::Scroll, [](int32_t&, int32_t& row) { row = 9; });
    // With the slider held down the bar asks for 12, but the listener writes 9 into the grid's own
    // row position and that value stays.
    vertical->setSliderDown(true);
    vertical->setSliderPosition(12);
    EXPECT_EQ(kq.RowPos(), 9);
    vertical->setSliderDown(false);
}

// While the thumb is dragged the bar's value is the thumb's place: each step scrolls once, the release once more.
TEST_F(clsGridKqTest, DraggingTheThumbScrollsOncePerStepAndOnceOnRelease)
{
    log.clear();
    vertical->setSliderDown(true);
    vertical->setSliderPosition(8);
    vertical->setSliderPosition(9);
    EXPECT_EQ(kq.RowPos(), 9);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Scroll 1,8"), QStringLiteral("Scroll 1,9")}));
    vertical->setSliderDown(false);
    EXPECT_EQ(vertical->value(), 9);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Scroll 1,8"), QStringLiteral("Scroll 1,9"), QStringLiteral("Scroll 1,9")}));
}

TEST_F(clsGridKqTest, OnlyTheCellsThatChangeAreRedrawnWhenScrolling)
{
    // With equal captions in column 1, scrolling changes nothing there, so only column 2 has
    // something to redraw.
    for (int32_t r = 1; r <= 20; ++r)
        kq.SetCaption(1, r, QStringLiteral("same"));
    kq.Refresh();
    kq.MoveLast();
    const int64_t before = kq.DrawnCellCount();
    kq.Refresh();
    EXPECT_EQ(kq.DrawnCellCount(), before);
    // Going from first row 16 to 15 gives all five visible cells of column 2 another caption,
    // hence five more drawn cells.
    vertical->SetValue(15);
    EXPECT_EQ(kq.DrawnCellCount(), before + 5) << "the second column's five cells";
}

TEST_F(clsGridKqTest, SelectNoRaisesOnlyForAChangeToARow)
{
    kq.SetSelectNo(3);
    kq.SetSelectNo(3);
    // 0 and -2 clear the selection, which raises nothing, and repeating 3 raises nothing either.
    kq.SetSelectNo(0);
    kq.SetSelectNo(-2);
    EXPECT_EQ(log, QStringList{QStringLiteral("Select 3")});
    kq.SetSelectNo(2);
    kq.Refresh();
    EXPECT_EQ(HighlightedRow(), 2);
    kq.SetSelectNo(0);
    kq.Refresh();
    EXPECT_EQ(HighlightedRow(), 0);
    // Row 25 is accepted although the data has only 20 rows, and it is still selected once the
    // data has grown to 30.
    kq.SetSelectNo(25);
    Fill(2, 30);
    EXPECT_EQ(kq.SelectNo(), 25) << "a new data set keeps the selection";
}

TEST_F(clsGridKqTest, DataShapeMembersKeepTheData)
{
    kq.SetID(3, 33);
    kq.SetBackColor(2, 3, 0x123456);
    kq.SetImageIndex(1, 4, 2);
    kq.SetRowPos(6);
    // Adding a row keeps the cells, goes back to the first row and raises the bar's maximum to 21
    // - 5 + 1 = 17.
    kq.AddRowData();
    EXPECT_EQ(kq.RowPos(), 1);
    EXPECT_EQ(kq.Caption(2, 20), QStringLiteral("2,20"));
    EXPECT_EQ(kq.Caption(2, 21), QString());
    EXPECT_EQ(kq.ID(3), 33);
    EXPECT_EQ(kq.BackColor(2, 3), 0x123456u);
    EXPECT_EQ(kq.BackColor(2, 21), 0xFFFFFFu);
    EXPECT_EQ(kq.ImageIndex(1, 4), 2);
    EXPECT_EQ(vertical->Max(), 17);

    // Row 3 moves up to row 2 with its ID and colours, which is why the ID 33 is now looked for in
    // row 2.
    kq.DelRowData(2);
    EXPECT_EQ(kq.Caption(1, 2), QStringLiteral("1,3"));
    EXPECT_EQ(kq.ID(2), 33);
    kq.AddColData();
    EXPECT_EQ(kq.Caption(3, 1), QString());
    EXPECT_FALSE(horizontal->isHidden());
    // Column 2 becomes column 1; the colour set at 2,3 has by now moved to 1,2 through both
    // deletions.
    kq.DelColData(1);
    EXPECT_EQ(kq.Caption(1, 1), QStringLiteral("2,1"));
    EXPECT_EQ(kq.BackColor(1, 2), 0x123456u);
    // With two columns left, 0 and 3 name no column. Column 2 must still exist and column 3 must
    // still be out of range.
    for (const int32_t col : {0, 3}) {
        kq.DelColData(col);
        EXPECT_EQ(kq.Caption(2, 1), QString()) << col;
        EXPECT_EQ(NumberRaisedBy([&] { (void)kq.Caption(3, 1); }), RuntimeError::SubscriptOutOfRange) << col;
    }
    kq.SetDataColRow(1, 1);
    kq.SetCaption(1, 1, QStringLiteral("last"));
    // The only column and the only row cannot be deleted, so the caption survives both calls.
    kq.DelColData(1);
    kq.DelRowData(1);
    EXPECT_EQ(kq.Caption(1, 1), QStringLiteral("last"));
}

TEST_F(clsGridKqTest, BackColoursOutsideTheDataChangeNothing)
{
    kq.BackColorCol(3, 0x10);
    kq.BackColorRow(0, 0x10);
    kq.BackColorRow(21, 0x10);
    kq.BackColorCol(2, 0x20);
    // Set after column 2, so the row's colour wins in the cell where the two cross.
    kq.BackColorRow(4, 0x30);
    EXPECT_EQ(kq.BackColor(1, 1), 0xFFFFFFu);
    EXPECT_EQ(kq.BackColor(2, 1), 0x20u);
    EXPECT_EQ(kq.BackColor(2, 4), 0x30u);
    kq.BackColorAll(0x40);
    EXPECT_EQ(kq.BackColor(1, 20), 0x40u);
}

TEST_F(clsGridKqTest, AForeColourLastsUntilTheNextRefresh)
{
    kq.ForeColorAll(0xFF);
    EXPECT_EQ(kq.ForeColor(2, 5), 0xFFu);
    // Refresh sets the text colours anew from the selection; with no row selected every visible
    // cell goes back to black.
    kq.Refresh();
    EXPECT_EQ(kq.ForeColor(2, 5), 0u);
}

TEST_F(clsGridKqTest, WithoutAutoScrollTheBarsStayAsSet)
{
    kq.SetAutoScroll(false);
    kq.SetVScroll(false);
    // Forty rows would normally bring up the bar, and the three rows further down would hide it;
    // neither happens with automatic scrolling off.
    Fill(2, 40);
    EXPECT_TRUE(vertical->isHidden());
    EXPECT_EQ(kq.GridWidth(), 63);
    kq.SetVScroll(true);
    Fill(2, 3);
    EXPECT_FALSE(vertical->isHidden());
    EXPECT_EQ(kq.GridWidth(), 63 + vertical->width() - 2);
}

TEST_F(clsGridKqTest, SizesAndPositionsOutOfRange)
{
    EXPECT_EQ(NumberRaisedBy([&] { kq.SetDataColRow(1, 40000); }), RuntimeError::Overflow);
    EXPECT_EQ(NumberRaisedBy([&] { kq.SetDataColRow(2, 0); }), RuntimeError::SubscriptOutOfRange);
    // Gives the grid a known data set again after the two calls that raised.
    Fill(2, 20);
    kq.SetRowPos(50);
    EXPECT_EQ(kq.RowPos(), 16);
    // Too large a position is cut to 16 at once, while one below 1 is stored as it is and only
    // raised to 1 by Refresh.
    kq.SetRowPos(-4);
    EXPECT_EQ(kq.RowPos(), -4);
    kq.Refresh();
    EXPECT_EQ(kq.RowPos(), 1);
}

TEST_F(clsGridKqTest, RefreshReportsItsOwnErrors)
{
    // Takes the box in place of the fixture's responder, whose count must still be 0 at TearDown.
    MsgBoxResponder boxes;
    // Two visible columns from column 2 would need data column 3, which does not exist. Refresh
    // shows the subscript error in a box instead of raising it to the caller.
    kq.SetColPos(2);
    kq.Refresh();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().style, 16);
    EXPECT_EQ(boxes.Last().text, RuntimeError::DescriptionOf(9) + QStringLiteral(" ( 9 )"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsGridKq / Refresh"));
}

TEST_F(clsGridKqTest, EntryMovesAndLeaveArePassedOnWithDataCoordinates)
{
    QStringList mouse;
    QObject::connect(&kq, &clsGridKq::MouseEnter, [&] { mouse << QStringLiteral("Enter"); });
    QObject::connect(&kq, &clsGridKq::MouseMove, [&](int16_t&, int16_t&, int32_t& x, int32_t& y) { mouse << QStringLiteral("Move %1,%2").arg(x).arg(y); });
    QObject::connect(&kq, &clsGridKq::MouseLeave, [&] { mouse << QStringLiteral("Leave"); });
    Fill(2, 3);
    // The move that enters raises MouseEnter alone; MouseMove starts with the next one.
    Enter();
    QTest::mouseMove(surface, QPoint(40, 90));
    QTest::mouseMove(&form.Container(), QPoint(340, 270));
    EXPECT_EQ(mouse, (QStringList{QStringLiteral("Enter"), QStringLiteral("Move 2,5"), QStringLiteral("Leave")}))
        << "the row is not capped at the data size";
}
