/*
 * Sends real mouse presses to a hooked widget and checks who sees them, in what order and with
 * what values. Each chain object writes to one shared log and may run an action that alters the
 * message, while the widget counts the presses that get through to it. The chain itself is checked
 * through the properties it keeps on the window: a count, the object addresses and the former
 * procedure. Objects are unhooked before a test ends, because the window knows them only by
 * address.
 */
#include "WindowMessage.h"
#include "WindowProcedure.h"
#include "WindowProperties.h"
#include "basSubclassing.h"
#include "clsSubclassing.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

using namespace WindowMessage;

namespace {
// A widget that counts the presses that reach it.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A chain object that logs what it sees and may change or stop the message.
class ChainObject : public clsSubclassing {
public:
    ChainObject(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    // Left empty, the object only logs. When set, it works on references, so its changes reach the
    // next object, the window and the caller.
    std::function<void(int32_t& lParam, bool& nextProc, int32_t& rParam)> action;

    void WindowProc(QWidget*&, int32_t& uMsg, int32_t&, int32_t& lParam, bool& NextProc, int32_t& rParam) override
    {
        if (uMsg != WM_LBUTTONDOWN)
            return;
        // Logged before the action runs, so the entry shows the value this object received, not
        // the one it passes on.
        m_log << QStringLiteral("%1 x=%2").arg(m_name).arg(basSubclassing::LoWord(lParam));
        if (action)
            action(lParam, NextProc, rParam);
    }

private:
    QString m_name;
    QStringList& m_log;
};

quintptr Address(clsSubclassing& object)
{
    return reinterpret_cast<quintptr>(&object);
}
}

class basSubclassingTest : public ::testing::Test {
protected:
    basSubclassingTest()
    {
        window.resize(100, 50);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The x given here comes back as the low word of lParam. The release ends the press, and the
    // chain objects ignore it.
    void Press(int x) { QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(x, 10)); QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(x, 10)); }

    PressCounter window;
    // Declared before the two objects that hold a reference to it, so it is built before them and
    // destroyed after them.
    QStringList log;
    ChainObject first{QStringLiteral("first"), log};
    ChainObject second{QStringLiteral("second"), log};
};

TEST_F(basSubclassingTest, ObjectsSeeTheMessageInHookingOrderAndThenTheWindowDoes)
{
    basSubclassing::SubclassWindow(&window, &first);
    basSubclassing::SubclassWindow(&window, &second);
    // Hooking the first object again must neither add an entry nor move it to the end.
    basSubclassing::SubclassWindow(&window, &first);
    EXPECT_EQ(WindowProperties::Get(&window, "vusbclscnt"), 2u) << "an object is in a chain once";
    EXPECT_EQ(WindowProperties::Get(&window, "vusbclsptr1"), Address(first));
    EXPECT_EQ(WindowProperties::Get(&window, "vusbclsptr2"), Address(second));
    EXPECT_EQ(WindowProperties::Get(&window, "vusbclsold"), reinterpret_cast<quintptr>(&WindowProcedure::Default));

    // Rewrites the low word from 5 to 77; the second object logs 77 because lParam is handed along
    // by reference.
    first.action = [](int32_t& lParam, bool&, int32_t&) { lParam = MakeLong(77, 10); };
    Press(5);
    EXPECT_EQ(log, (QStringList{QStringLiteral("first x=5"), QStringLiteral("second x=77")}));
    EXPECT_EQ(window.presses, 1);
    basSubclassing::UnsubclassWindow(&window, &first);
    basSubclassing::UnsubclassWindow(&window, &second);
}

TEST_F(basSubclassingTest, UnhookingTheFirstOfTwoKeepsTheWindowHookedAndTheLastPutsItsProcedureBack)
{
    basSubclassing::SubclassWindow(&window, &first);
    basSubclassing::SubclassWindow(&window, &second);
    basSubclassing::UnsubclassWindow(&window, &first);
    EXPECT_EQ(WindowProperties::Get(&window, "vusbclscnt"), 1u);
    // The second object moves up into slot 1 and slot 2 reads 0, so the slots stay without a gap.
    EXPECT_EQ(WindowProperties::Get(&window, "vusbclsptr1"), Address(second));
    EXPECT_EQ(WindowProperties::Get(&window, "vusbclsptr2"), 0u);
    EXPECT_EQ(WindowProcedure::Get(&window), &basSubclassing::SubclassWndProc);
    Press(5);
    EXPECT_EQ(log, QStringList{QStringLiteral("second x=5")});

    basSubclassing::UnsubclassWindow(&window, &second);
    EXPECT_EQ(WindowProcedure::Get(&window), &WindowProcedure::Default);
    EXPECT_EQ(WindowProperties::Count(&window), 0);
    Press(6);
    // The log stays at its one entry while the widget counts a second press: the message now goes
    // straight to the window.
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(window.presses, 2);
    // Unhooking an object that is no longer hooked, or from a null window, must simply return.
    basSubclassing::UnsubclassWindow(&window, &second);
    basSubclassing::UnsubclassWindow(nullptr, &second);
}

TEST_F(basSubclassingTest, AnObjectThatStopsTheMessageKeepsItFromTheRestAndGivesTheResult)
{
    basSubclassing::SubclassWindow(&window, &first);
    basSubclassing::SubclassWindow(&window, &second);
    first.action = [](int32_t&, bool& nextProc, int32_t& rParam) {
        nextProc = false;
        rParam = 5;
    };
    Press(5);
    EXPECT_EQ(log, QStringList{QStringLiteral("first x=5")});
    EXPECT_EQ(window.presses, 0) << "the window's own procedure never saw the press";
    // Called directly to see the return value, which an event sent through Qt would not show.
    EXPECT_EQ(basSubclassing::SubclassWndProc(&window, WM_LBUTTONDOWN, 0, 0), 5);
    basSubclassing::UnsubclassWindow(&window, &first);
    basSubclassing::UnsubclassWindow(&window, &second);
}

TEST(basSubclassing, WordsAreSignedHalves)
{
    struct Case {
        int32_t value;
        int32_t high;
        int32_t low;
    };
    // Each half is read as a signed 16-bit number: the low word FFFB is 65531, and 65531 - 65536 =
    // -5. MakeLong takes the low word first, so (-10, -3) gives high -3 and low -10.
    const Case cases[] = {
        {0x0005FFFB, 5, -5},
        {-1, -1, -1},
        {static_cast<int32_t>(0x80000000u), -32768, 0},
        {0x00007FFF, 0, 32767},
        {MakeLong(-10, -3), -3, -10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basSubclassing::HiWord(c.value), c.high) << c.value;
        EXPECT_EQ(basSubclassing::LoWord(c.value), c.low) << c.value;
    }
}
