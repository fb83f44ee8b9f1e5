/*
 * Drives a number field and its spin buttons with simulated mouse clicks, checking where the
 * buttons sit, how they change the text and what goes away with them. The fixture binds the field
 * to a line edit. Each test then calls Create, which gives the field and the buttons the same
 * range and start value before any click. Clicks go in through the arrow buttons, and results are
 * read back from the line edit or the field.
 */
#include "JapaneseLocale.h"
#include "MsgBoxResponder.h"
#include "clsNumberEdit.h"
#include "clsUpDown.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A numeric field with its spin buttons, paired as the windows pair them.
class UpDownTest : public ::testing::Test {
protected:
    UpDownTest()
    {
        // The window owns the edit as its parent, so the fixture keeps a plain pointer and never
        // deletes it.
        edit = new QLineEdit(&window);
        edit->setGeometry(10, 20, 100, 24);
        field.Initialize(edit);
    }

    QWidget* Create(int32_t max, int32_t min, int32_t value)
    {
        field.InitializeValue(max, min, value);
        return spin->CreateControl(&window, edit, max, min, value);
    }

    // The arrow button of the given direction.
    static QToolButton* Arrow(QWidget* control, Qt::ArrowType arrow)
    {
        for (QToolButton* button : control->findChildren<QToolButton*>())
            if (button->arrowType() == arrow)
                return button;
        return nullptr;
    }

    JapaneseLocale locale;
    MsgBoxResponder boxes;
    QWidget window;
    QLineEdit* edit = nullptr;
    clsNumberEdit field;
    // Held by pointer so that a test can destroy it early. Declared last, it is otherwise
    // destroyed first, while the window and the edit still exist.
    std::unique_ptr<clsUpDown> spin = std::make_unique<clsUpDown>();
};

}

TEST_F(UpDownTest, SitsAtTheRightEdgeOfItsNarrowedBuddy)
{
    QWidget* control = Create(9999, 0, 0);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), &window);
    EXPECT_EQ(edit->geometry().left(), 10);
    // The buttons take their width out of the edit's original 100 pixels, so the pair covers the
    // same span as before.
    EXPECT_EQ(edit->width() + control->width(), 100);
    EXPECT_EQ(control->geometry(), QRect(10 + edit->width(), 20, control->width(), 24));
    EXPECT_GT(control->width(), 0);
    EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
}

TEST_F(UpDownTest, ArrowsStepTheBuddysNumberWithinTheRange)
{
    QWidget* control = Create(300, 1, 1);
    QToolButton* up = Arrow(control, Qt::UpArrow);
    QToolButton* down = Arrow(control, Qt::DownArrow);
    ASSERT_TRUE(up && down);

    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "3");

    // Each click starts from the number the buddy shows, also after typing.
    field.SetText("299");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "300");
    // The number is already at the maximum of 300, so this click must leave it there.
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "300");

    field.SetText("2");
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(UpDownTest, GroupedNumbersFromTheButtonsAreRewrittenPlain)
{
    QWidget* control = Create(9999, 0, 0);
    field.SetText("999");
    QTest::mouseClick(Arrow(control, Qt::UpArrow), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "1000");
    QTest::mouseClick(Arrow(control, Qt::UpArrow), Qt::LeftButton);
    EXPECT_EQ(field.Value(), 1001);
}

TEST_F(UpDownTest, ReleasingDestroysOnlyWhatItCreated)
{
    QPointer<QWidget> control = Create(9999, 0, 0);
    ASSERT_TRUE(control);
    spin.reset();
    EXPECT_FALSE(control);
    EXPECT_NE(window.findChild<QLineEdit*>(), nullptr);

    // With a null parent no control is created, and the destructor then runs with nothing to
    // release.
    clsUpDown unused;
    EXPECT_EQ(unused.CreateControl(nullptr, edit, 10, 0, 0), nullptr);
}
