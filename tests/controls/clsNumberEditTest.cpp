/*
 * Checks how clsNumberEdit turns a plain QLineEdit into a range-limited integer field, through
 * keystrokes, pasted text and direct calls. Input passes through the real widget, and results are
 * read back from both the widget and the field. Initialize must come first, then InitializeValue
 * sets the range and starting value; an empty field is a state of its own, not clamped to the
 * minimum. The last tests cover focus and dialog keys, the text box made inside a PictureBox, and
 * the message boxes raised when the control type is refused.
 */
#include "JapaneseLocale.h"
#include "MsgBoxResponder.h"
#include "PictureBox.h"
#include "clsNumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A text box on a window, taken over by a numeric field, with the locale the program's users have.
class NumberEditTest : public ::testing::Test {
protected:
    NumberEditTest()
    {
        edit = new QLineEdit(&window);
        field.Initialize(edit);
    }

    // Puts the field at a text, clamped as any code setting is, with the caret at its end.
    void Start(int32_t max, int32_t min, const QString& text)
    {
        // The range goes in first because SetText clamps against it. The 0 may itself be clamped,
        // to 1 for a range of 1 to 300, but the text set next replaces it; an empty text stays
        // empty.
        field.InitializeValue(max, min, 0);
        field.SetText(text);
        edit->setCursorPosition(edit->text().size());
    }

    // Declaration order matters: the locale and the box responder are in place before the field is
    // initialized, and the field is destroyed before the window that owns its text box.
    JapaneseLocale locale;
    MsgBoxResponder boxes;
    QWidget window;
    QLineEdit* edit = nullptr;
    clsNumberEdit field;
};

// One key as the keyboard sends it: the key and the text it types (none for keys that type nothing).
struct Key {
    Qt::Key key;
    QString text;
};

Key Typed(char c)
{
    // Qt key codes for letters equal their uppercase character codes, so 'a' becomes Key_A with
    // the text "a", while '5' maps to Key_5 unchanged.
    return {Qt::Key(QChar(c).toUpper().unicode()), QString(QChar(c))};
}

struct TypingCase {
    const char* name;
    int32_t max;
    int32_t min;
    QString start;
    std::vector<Key> keys;
    QString expected;
};

}

TEST_F(NumberEditTest, TypingAndKeys)
{
    // Backspace and Delete carry control characters as text. The field has to let these two keys
    // edit while still dropping other control characters such as "\x16".
    const Key backspace{Qt::Key_Backspace, QStringLiteral("\b")};
    const Key up{Qt::Key_Up, {}};
    const Key down{Qt::Key_Down, {}};
    const Key pageUp{Qt::Key_PageUp, {}};
    const Key pageDown{Qt::Key_PageDown, {}};
    const Key home{Qt::Key_Home, {}};
    const Key del{Qt::Key_Delete, QStringLiteral("\x7f")};
    // Each row gives the maximum before the minimum. Clamping happens after every key: "30" plus 1
    // makes 301, which becomes "300", and 0 typed into an empty 1 to 300 field becomes "1".
    // Deleting the last digit is the exception and leaves the field empty. A dropped key leaves
    // text and caret alone, so "12", a period and 5 give "125".
    const std::vector<TypingCase> cases = {
        {"digit after the zero loses the zero", 9999, 0, "0", {Typed('5')}, "5"},
        {"digits build a number", 9999, 0, "", {Typed('4'), Typed('2')}, "42"},
        {"a fifth digit stays at the top", 9999, 0, "9999", {Typed('9')}, "9999"},
        {"zero into an empty field gives the bottom", 300, 1, "", {Typed('0')}, "1"},
        {"above the range gives the top", 300, 1, "30", {Typed('1')}, "300"},
        {"backspace removes digits", 9999, 0, "250", {backspace, backspace}, "2"},
        {"backspace to empty leaves it empty", 300, 1, "25", {backspace, backspace}, ""},
        {"delete removes the digit after the caret", 9999, 0, "250", {home, del}, "50"},
        {"digits go in at the caret", 9999, 0, "25", {home, Typed('1')}, "125"},
        {"letters are dropped", 9999, 0, "12", {Typed('a'), Typed('Z')}, "12"},
        {"the minus key is dropped", 9999, 0, "12", {{Qt::Key_Minus, QStringLiteral("-")}}, "12"},
        {"the decimal point is dropped", 9999, 0, "12", {{Qt::Key_Period, QStringLiteral(".")}, Typed('5')}, "125"},
        {"enter is dropped", 9999, 0, "12", {{Qt::Key_Return, QStringLiteral("\r")}}, "12"},
        {"a full-width digit is dropped", 9999, 0, "12", {{Qt::Key_1, QStringLiteral("１")}}, "12"},
        {"a control character is dropped", 9999, 0, "12", {{Qt::Key_V, QStringLiteral("\x16")}}, "12"},
        {"up steps by one", 9999, 0, "0", {up}, "1"},
        {"down steps by one", 9999, 0, "5", {down, down}, "3"},
        {"up at the top stays", 300, 1, "300", {up}, "300"},
        {"down at the bottom stays", 300, 1, "1", {down}, "1"},
        {"up on an empty field gives the bottom", 300, 1, "", {up}, "1"},
        {"down on an empty field gives the bottom", 300, 1, "", {down}, "1"},
        {"page down goes to the bottom", 300, 1, "250", {pageDown}, "1"},
        {"page up on an empty field goes to the top", 300, 1, "", {pageUp}, "300"},
        {"page up goes to the top", 9999, 0, "17", {pageUp}, "9999"},
        {"page down goes to zero", 9999, 0, "17", {pageDown}, "0"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.max, c.min, c.start);
        for (const Key& key : c.keys)
            QTest::sendKeyEvent(QTest::Click, edit, key.key, key.text, Qt::NoModifier);
        EXPECT_EQ(edit->text(), c.expected);
        EXPECT_EQ(field.Text(), c.expected);
    }
    // Rejected keys and clamped values are handled silently, with no message box.
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(NumberEditTest, StepKeysPutTheCaretAtTheEnd)
{
    Start(9999, 0, "120");
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "121");
    // The caret started at 0; had it stayed there, the next typed digit would land in front of the
    // number.
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(NumberEditTest, ClampingRunsOneNestedPassAndStops)
{
    Start(9999, 0, "0");
    QSignalSpy changes(edit, &QLineEdit::textChanged);
    QTest::keyClicks(edit, "5");
    // "05" as typed and "5" written by the change handling inside it; the nested pass writes nothing more.
    ASSERT_EQ(changes.count(), 2);
    QStringList texts{changes.at(0).at(0).toString(), changes.at(1).at(0).toString()};
    // The nested "5" can reach the spy before the outer "05", depending on which was connected to
    // the signal first, so the order is removed before comparing.
    texts.sort();
    EXPECT_EQ(texts, QStringList({"05", "5"}));
    EXPECT_EQ(edit->text(), "5");
}

TEST_F(NumberEditTest, PastedTextIsClamped)
{
    struct PasteCase {
        int32_t max;
        int32_t min;
        QString pasted;
        QString expected;
    };
    // Pasted text is read as a number, rounded, then clamped. Group separators are accepted, and
    // halves go to the even neighbour: 12.5 gives 12 but 13.5 gives 14. Text that is no number
    // counts as 0, which a range of 1 to 300 lifts to 1. An overlong digit string lands on the
    // limit of its sign, whereas "1e999" ends at 0 and not at the top.
    const std::vector<PasteCase> cases = {
        {9999, 0, "1,234", "1234"},
        {9999, 0, "abc", "0"},
        {300, 1, "abc", "1"},
        {9999, 0, "12.5", "12"},
        {9999, 0, "13.5", "14"},
        {9999, 0, "-5", "0"},
        {9999, 0, "12345", "9999"},
        {9999, 0, "99999999999999999999999", "9999"},
        {300, 1, "-99999999999999999999999", "1"},
        {9999, 0, "1e999", "0"},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        // Starting empty makes the pasted text the whole content.
        Start(c.max, c.min, "");
        QApplication::clipboard()->setText(c.pasted);
        edit->paste();
        EXPECT_EQ(edit->text(), c.expected);
    }
}

TEST_F(NumberEditTest, ValuesAndRange)
{
    field.InitializeValue(9999, 0, 0);
    EXPECT_EQ(edit->text(), "0");
    EXPECT_EQ(field.Value(), 0);

    // The starting value is clamped like any other: 0 rises to 1 here, and 500 below falls to 300.
    field.InitializeValue(300, 1, 0);
    EXPECT_EQ(edit->text(), "1");
    field.InitializeValue(300, 1, 500);
    EXPECT_EQ(field.Value(), 300);

    field.InitializeValue(9999, 0, 0);
    field.SetText("12345");
    EXPECT_EQ(edit->text(), "9999");
    // SetText leaves the caret after the last digit of the clamped text, so at 4 for "9999" and
    // not at 5 for the "12345" passed in.
    EXPECT_EQ(edit->cursorPosition(), 4);

    field.SetText("77");
    EXPECT_EQ(field.Value(), 77);
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST_F(NumberEditTest, EmptyFieldIsMinusOneWhateverTheRange)
{
    for (const auto& [max, min] : {std::pair{9999, 0}, std::pair{300, 1}}) {
        field.InitializeValue(max, min, min);
        field.SetText("");
        EXPECT_EQ(edit->text(), "");
        // -1 lies outside both ranges, so a caller can tell an empty field from one holding 0 or
        // the minimum.
        EXPECT_EQ(field.Value(), -1);
    }
}

TEST_F(NumberEditTest, InitializeTakesTheTextBoxOver)
{
    QLineEdit other(&window);
    other.setText("abc");
    clsNumberEdit second;
    second.Initialize(&other);
    // Taking over a box discards the text it already had.
    EXPECT_EQ(other.text(), "");
    EXPECT_TRUE(other.alignment() & Qt::AlignRight);
    // With input methods off, composed text cannot enter the box past the key handling.
    EXPECT_FALSE(other.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(other.inputMethodHints() & Qt::ImhDigitsOnly);

    second.SetBorder(false);
    EXPECT_FALSE(other.hasFrame());
    second.SetBorder(true);
    EXPECT_TRUE(other.hasFrame());
}

TEST_F(NumberEditTest, TabMovesTheFocusOn)
{
    // Created after the fixture's box in the same window, so it comes next in the tab order.
    auto* next = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    edit->setFocus();
    // A widget has keyboard focus only while its window is active, so the check below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(NumberEditTest, EnterStillReachesTheDialogsDefaultButton)
{
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    clsNumberEdit timeout;
    timeout.Initialize(box);
    timeout.InitializeValue(300, 1, 1);
    QSignalSpy pressed(ok, &QPushButton::clicked);
    dialog.show();
    // The field drops Enter as text but must still let the key travel on to the dialog, which
    // clicks its default button. The value stays "1".
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(box->text(), "1");
}

TEST_F(NumberEditTest, PictureBoxModeMakesAHiddenTextBoxUntilMoved)
{
    auto* picture = new PictureBox(&window);
    clsNumberEdit inside;
    inside.Initialize(picture);
    const QList<QLineEdit*> made = picture->findChildren<QLineEdit*>();
    // In this mode the field creates its own text box as a child of the picture box; the assertion
    // guards the front() call below.
    ASSERT_EQ(made.size(), 1);
    QLineEdit* box = made.front();
    EXPECT_TRUE(box->objectName().contains(QRegularExpression("^UserControl\\d{1,6}$")));
    // isHidden reports the explicit hidden state. The window is never shown, so isVisible would be
    // false before and after the move and prove nothing.
    EXPECT_TRUE(box->isHidden());

    inside.InitializeValue(300, 1, 1);
    // Placing the box is also what reveals it, and the value set while it was hidden survives.
    inside.InitializeMove(5, 6, 70, 20);
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->geometry(), QRect(5, 6, 70, 20));
    EXPECT_EQ(inside.Value(), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(NumberEdit, OtherControlsAreRefusedAndLaterMembersReportIt)
{
    MsgBoxResponder boxes;
    QWidget window;
    auto* list = new QListWidget(&window);
    clsNumberEdit field;
    field.Initialize(list);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("オブジェクトが対応していません"));
    EXPECT_EQ(boxes.Last().style, 48);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo"));

    // Without a text box the getters report the error and return neutral results: 0 here, not the
    // -1 of an empty field, and an empty string for the text.
    EXPECT_EQ(field.Value(), 0);
    EXPECT_EQ(field.Text(), QString());
    field.SetText("5");
    field.SetBorder(true);
    field.InitializeMove(0, 0, 10, 10);
    field.InitializeValue(10, 0, 5);
    std::vector<QString> titles;
    // Starts at 1 to skip the refusal box already checked. The six calls above must give one box
    // each, in call order.
    for (size_t i = 1; i < boxes.Count(); ++i) {
        EXPECT_EQ(boxes.Boxes()[i].text, QStringLiteral("Initialize Err"));
        EXPECT_EQ(boxes.Boxes()[i].style, 48);
        titles.push_back(boxes.Boxes()[i].title);
    }
    // "Text" appears twice because reading and setting the text report under the same member name.
    const std::vector<QString> expected = {
        "Quilmo / clsNumberEdit / Value", "Quilmo / clsNumberEdit / Text", "Quilmo / clsNumberEdit / Text",
        "Quilmo / clsNumberEdit / Border", "Quilmo / clsNumberEdit / InitializeMove", "Quilmo / clsNumberEdit / InitializeValue",
    };
    EXPECT_EQ(titles, expected);
}
