/*
 * Checks the form controls by what a caller can read back: error numbers, change counts, colours,
 * fonts and the pixels of a picture box's image. Tests that need a parent take a TestForm, and
 * NumberRaisedBy turns a raised error into a number to compare. The drawing tests share a fixture
 * whose small white box is built afresh for each test. Several of them count the black pixels as
 * well as probing single ones, so a stray pixel fails like a missing one.
 */
#include "Colors.h"
#include "Controls.h"
#include "FontNames.h"
#include "GridTestSupport.h"
#include "RaisedError.h"
#include "PictureBox.h"
#include "RuntimeError.h"
#include "ScrollBar.h"
#include "TestForm.h"
#include "UniqueControlAdder.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

TEST(Controls, AddNamesAHiddenControlAndRefusesATakenName)
{
    TestForm form;
    auto* box = Controls::Add<PictureBox>(&form.Window(), QStringLiteral("UserControl12"), &form.Container());
    EXPECT_EQ(box->parentWidget(), &form.Container());
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(box->pos(), QPoint(0, 0));
    // This name differs from the first only in case, so the refusal shows that names are compared
    // without regard to case.
    EXPECT_EQ(NumberRaisedBy([&] { Controls::Add<PictureBox>(&form.Window(), QStringLiteral("usercontrol12"), &form.Container()); }), 727);
}

TEST(Controls, UniqueNamesAreUserControlAndANumberUpTo999999)
{
    for (int i = 0; i < 50; ++i) {
        const QString name = Controls::UniqueName();
        ASSERT_TRUE(name.startsWith(QStringLiteral("UserControl")));
        bool ok = false;
        // The prefix is 11 characters long, so "UserControl42" leaves "42".
        const int number = name.mid(11).toInt(&ok);
        EXPECT_TRUE(ok);
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 999999);
        // Writing the number back catches padding: "007" reads as 7 and comes back as "7".
        EXPECT_EQ(name.mid(11), QString::number(number)) << "no leading zeros";
    }
}

TEST(UniqueControlAdder, ATakenNameIsTriedAgainWithANewOne)
{
    TestForm form;
    Controls::Add<PictureBox>(&form.Window(), QStringLiteral("UserControl1"), &form.Container());
    Controls::Add<PictureBox>(&form.Window(), QStringLiteral("UserControl2"), &form.Container());
    QStringList names{QStringLiteral("UserControl1"), QStringLiteral("UserControl2"), QStringLiteral("UserControl3")};
    // Two of the names are taken, so the adder must ask three times. The list holds no fourth
    // name, so one call too many would take from an empty list.
    UniqueControlAdder adder(&form.Window(), [&] { return names.takeFirst(); });
    const auto* bar = adder.Add<ScrollBar>(&form.Container(), Qt::Vertical);
    EXPECT_EQ(bar->objectName(), QStringLiteral("UserControl3"));
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
}

TEST(ScrollBar, ChangeComesAlsoFromCodeAndFromARangeThatMovesTheValue)
{
    TestForm form;
    ScrollBar bar(Qt::Horizontal, &form.Container());
    int changes = 0;
    QObject::connect(&bar, &ScrollBar::Change, [&] { ++changes; });
    bar.SetMin(1);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(changes, 1);
    // The value 1 lies within the new range, so this raises no change and the next count rises by
    // SetValue alone.
    bar.SetMax(20);
    bar.SetValue(15);
    EXPECT_EQ(changes, 2);
    bar.SetValue(15);
    EXPECT_EQ(changes, 2) << "the same value is no change";
    // The value 15 is cut to the new maximum 5, which counts as one change.
    bar.SetMax(5);
    EXPECT_EQ(bar.Value(), 5);
    EXPECT_EQ(changes, 3);
}

TEST(ScrollBar, ValuesAreSixteenBit)
{
    TestForm form;
    ScrollBar bar(Qt::Vertical, &form.Container());
    // 32768 is one more than a signed 16-bit number holds.
    EXPECT_EQ(NumberRaisedBy([&] { bar.SetMax(32768); }), RuntimeError::Overflow);
    EXPECT_EQ(NumberRaisedBy([&] { bar.SetValue(40000); }), RuntimeError::Overflow);
    bar.SetMax(10);
    // 11 fits in 16 bits but exceeds the maximum, so the error is another one than for overflow.
    EXPECT_EQ(NumberRaisedBy([&] { bar.SetValue(11); }), RuntimeError::InvalidPropertyValue);
    EXPECT_EQ(bar.Max(), 10);
}

TEST(Colors, PlainColoursAreBlueGreenRedAndSystemColoursComeFromThePalette)
{
    // Red is the lowest byte: 175 is AF and 240 is F0, so blue, green, red reads F0 AF AF.
    EXPECT_EQ(Colors::RGB(175, 175, 240), 0xF0AFAFu);
    EXPECT_EQ(Colors::ToQColor(0x00FF8040u), QColor(0x40, 0x80, 0xFF));
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(Colors::ToQColor(Colors::ButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(Colors::ToQColor(Colors::Highlight), palette.color(QPalette::Highlight));
    EXPECT_EQ(Colors::ToQColor(Colors::HighlightText), palette.color(QPalette::HighlightedText));
}

TEST(FontNames, TheWindowsGothicBecomesTheInstalledNotoFaceAtTheSameSize)
{
    const QFont font = FontNames::Resolve(QStringLiteral("ＭＳ ゴシック"), 9);
    // QFontInfo tells the font really matched, so this holds only where the Noto face is
    // installed.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans Mono CJK JP"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.0);
}

class PictureBoxDrawing : public ::testing::Test {
protected:
    PictureBoxDrawing()
    {
        box.resize(12, 12);
        box.SetAutoRedraw(true);
        box.SetBackColor(0xFFFFFFu);
    }
    // The comparison is exact, so a pixel blended to grey does not count as black.
    [[nodiscard]] bool Black(int x, int y) { return box.Image().pixelColor(x, y) == QColor(Qt::black); }
    // Covers the 12 by 12 pixels set in the constructor; after a resize it would no longer match
    // the image.
    [[nodiscard]] int BlackCount()
    {
        int count = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                count += Black(x, y) ? 1 : 0;
        return count;
    }
    PictureBox box;
};

TEST_F(PictureBoxDrawing, ALineStopsOnePixelBeforeItsEnd)
{
    box.DrawLine(2, 3, 6, 3, 0);
    EXPECT_TRUE(Black(2, 3));
    EXPECT_TRUE(Black(5, 3));
    EXPECT_FALSE(Black(6, 3));
    // The pixels are x = 2, 3, 4 and 5. The current position still moves to the end given, 6.
    EXPECT_EQ(BlackCount(), 4);
    EXPECT_EQ(box.CurrentX(), 6);
}

TEST_F(PictureBoxDrawing, ALineDrawnBackwardsLeavesOutItsEndToo)
{
    box.DrawLine(6, 3, 2, 3, 0);
    EXPECT_FALSE(Black(2, 3));
    EXPECT_TRUE(Black(6, 3));
    box.DrawLine(8, 9, 8, 5, 0);
    EXPECT_FALSE(Black(8, 5));
    EXPECT_TRUE(Black(8, 9));
    // Four pixels from each line: x = 6 down to 3, and y = 9 down to 6.
    EXPECT_EQ(BlackCount(), 8);
}

TEST(PictureBoxFocus, TabbingInShowsTheFocusOnTheScreenAndNeverInTheDrawing)
{
    QWidget form;
    auto* before = new QPushButton(QStringLiteral("前"), &form);
    auto* box = new PictureBox(&form);
    box->setGeometry(0, 30, 40, 30);
    box->SetAutoRedraw(true);
    box->SetBackColor(0xFFFFFFu);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    before->setFocus();
    // Both pictures are taken while the button has the focus. Image() is the drawing kept by the
    // box, while grab() renders the widget as the screen shows it, so only the second may change.
    const QImage drawing = box->Image();
    const QImage unfocused = box->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_NE(box->grab().toImage(), unfocused);
    EXPECT_EQ(box->Image(), drawing);
}

TEST_F(PictureBoxDrawing, BoxesCoverBothCorners)
{
    box.DrawLine(1, 1, 4, 3, 0, PictureBox::Box);
    EXPECT_TRUE(Black(1, 1));
    EXPECT_TRUE(Black(4, 3));
    EXPECT_FALSE(Black(2, 2)) << "an outline is hollow";
    // The box is 4 wide and 3 high: two rows of 4 and two side pixels make 10. Filled, it has 4 ×
    // 3 = 12, also with its corners given in reverse.
    EXPECT_EQ(BlackCount(), 10);
    box.Cls();
    box.DrawLine(4, 3, 1, 1, 0, PictureBox::BoxFilled);
    EXPECT_EQ(BlackCount(), 12);
}

TEST_F(PictureBoxDrawing, BackColourClearsAndTheImageFollowsTheSizeWhileHidden)
{
    box.DrawLine(0, 0, 3, 3, 0, PictureBox::BoxFilled);
    box.SetBackColor(Colors::RGB(0, 0, 255));
    EXPECT_EQ(box.Image().pixelColor(0, 0), QColor(Qt::blue));
    box.hide();
    box.resize(30, 5);
    EXPECT_EQ(box.Image().size(), QSize(30, 5));
    // The last pixel lies outside the old 12 by 12 image, so the area gained must take the back
    // colour too.
    EXPECT_EQ(box.Image().pixelColor(29, 4), QColor(Qt::blue));
}

TEST_F(PictureBoxDrawing, PrintPutsTheTextTopAtCurrentYAndMovesToTheNextLine)
{
    box.resize(60, 40);
    box.SetFontName(QStringLiteral("ＭＳ ゴシック"));
    box.SetFontSize(9);
    box.SetCurrentX(3);
    box.SetCurrentY(5);
    box.Print(QStringLiteral("■"));
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_FLOAT_EQ(box.CurrentY(), 5 + box.TextHeight(QStringLiteral("■")));
    // Finds the first row with a dark pixel. With nothing drawn it stays -1 and fails the check
    // against 5.
    int top = -1;
    for (int y = 0; y < 40 && top < 0; ++y)
        for (int x = 0; x < 60; ++x)
            if (box.Image().pixelColor(x, y).lightness() < 128) {
                top = y;
                break;
            }
    EXPECT_GE(top, 5);
    EXPECT_LT(top, 5 + static_cast<int>(box.TextHeight(QStringLiteral("■"))));
}
