/*
 * Sends synthetic mouse and wheel input to a 100 by 50 PictureBox and checks which signals
 * clsMouseEvent emits, in what order and with what arguments. The fixture turns each signal into
 * one string in a shared log, so a whole sequence is compared as a single list. A test binds the
 * tracker with Initialize and, where it needs tracking to be running, calls Enter, which consumes
 * the entering move and empties the log. Later tests cover hover timing, use before Initialize,
 * and the unhooking done by a second Initialize or by destruction.
 */
#include "MsgBoxResponder.h"
#include "PictureBox.h"
#include "TestForm.h"
#include "WindowProcedure.h"
#include "WindowProperties.h"
#include "basSubclassing.h"
#include "clsMouseEvent.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
// Delivers the event straight to the widget, so a position outside its bounds still arrives there
// and the tracker's own bounds check is what gets tested. sendEvent is synchronous, so the log is
// complete on return.
void SendWheel(QWidget* widget, QPoint local, QPoint angle, Qt::KeyboardModifiers modifiers = {})
{
    QWheelEvent event(QPointF(local), QPointF(widget->mapToGlobal(local)), QPoint(), angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}
}

class clsMouseEventTest : public ::testing::Test {
protected:
    clsMouseEventTest()
    {
        surface = new PictureBox(&form.Container());
        surface->setGeometry(20, 20, 100, 50);
        surface->show();
        // Parks the pointer well outside the surface, which spans x 20 to 119 and y 20 to 69 in
        // the container. The next move onto the surface is then a real entry.
        QTest::mouseMove(&form.Container(), QPoint(300, 250));
        tracker = std::make_unique<clsMouseEvent>();
        Record(tracker.get());
    }

    void Record(clsMouseEvent* source)
    {
        QObject::connect(source, &clsMouseEvent::MouseEnter, [this] { log << QStringLiteral("Enter"); });
        QObject::connect(source, &clsMouseEvent::MouseHover, [this] { log << QStringLiteral("Hover"); });
        QObject::connect(source, &clsMouseEvent::MouseLeave, [this] { log << QStringLiteral("Leave"); });
        // Formats the four arguments as "name b s x,y". A left press at 5,6 becomes "Down 1 0
        // 5,6"; for the wheel the first number is the signed delta, as in "Wheel -120 1 10,10".
        const auto record = [this](const char* name) {
            return [this, name](int16_t& b, int16_t& s, int32_t& x, int32_t& y) {
                log << QStringLiteral("%1 %2 %3 %4,%5").arg(QLatin1String(name)).arg(b).arg(s).arg(x).arg(y);
            };
        };
        QObject::connect(source, &clsMouseEvent::MouseMove, record("Move"));
        QObject::connect(source, &clsMouseEvent::MouseDown, record("Down"));
        QObject::connect(source, &clsMouseEvent::MouseUp, record("Up"));
        QObject::connect(source, &clsMouseEvent::MouseClick, record("Click"));
        QObject::connect(source, &clsMouseEvent::MouseDblClick, record("DblClick"));
        QObject::connect(source, &clsMouseEvent::MouseWheel, record("Wheel"));
    }

    // The first move enters the window and starts the tracking.
    void Enter()
    {
        QTest::mouseMove(surface, QPoint(5, 6));
        // A failed ASSERT leaves this helper but not the calling test, and the log then keeps its
        // unexpected entries.
        ASSERT_EQ(log, QStringList{QStringLiteral("Enter")});
        log.clear();
    }

    TestForm form;
    PictureBox* surface;
    std::unique_ptr<clsMouseEvent> tracker;
    QStringList log;
};

TEST_F(clsMouseEventTest, EventSequences)
{
    struct Case {
        const char* name;
        std::function<void(PictureBox*)> input;
        QStringList expected;
    };
    // The expected lists leave out "Enter" because the loop consumes it first. Buttons appear as 1
    // left, 2 right, 4 middle, 8 back and 16 forward; Shift adds 1 and Ctrl adds 2 to the second
    // number, so both give 3. The three wheel cases with empty lists have x beyond the width, a
    // purely horizontal angle, or a zero angle.
    const Case cases[] = {
        {"click", [](PictureBox* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 6)); },
         {QStringLiteral("Down 1 0 5,6"), QStringLiteral("Up 1 0 5,6"), QStringLiteral("Click 1 0 5,6")}},
        {"release outside",
         [](PictureBox* w) {
             QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 6));
             // A release outside the surface still gives Up with its negative or oversized
             // coordinates, but no Click.
             QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-10, 60));
         },
         {QStringLiteral("Down 1 0 5,6"), QStringLiteral("Up 1 0 -10,60")}},
        {"release at the right edge",
         [](PictureBox* w) {
             QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 6));
             // The surface is 100 wide, so its last inside column is 99 and x = 100 is the first
             // position that no longer makes a Click.
             QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(100, 6));
         },
         {QStringLiteral("Down 2 0 5,6"), QStringLiteral("Up 2 0 100,6")}},
        {"double click",
         [](PictureBox* w) {
             QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 6));
             QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 6));
             // This step yields DblClick in place of a second Down, and the release after it gives
             // Up without another Click.
             QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 6));
             QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 6));
         },
         {QStringLiteral("Down 1 0 5,6"), QStringLiteral("Up 1 0 5,6"), QStringLiteral("Click 1 0 5,6"),
          QStringLiteral("DblClick 1 0 5,6"), QStringLiteral("Up 1 0 5,6")}},
        {"release without press", [](PictureBox* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 6)); },
         {QStringLiteral("Up 1 0 5,6")}},
        {"shift and ctrl", [](PictureBox* w) { QTest::mouseClick(w, Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(7, 8)); },
         {QStringLiteral("Down 4 3 7,8"), QStringLiteral("Up 4 3 7,8"), QStringLiteral("Click 4 3 7,8")}},
        {"extra buttons",
         [](PictureBox* w) {
             QTest::mouseClick(w, Qt::BackButton, {}, QPoint(7, 8));
             QTest::mouseClick(w, Qt::ForwardButton, {}, QPoint(7, 8));
         },
         {QStringLiteral("Down 8 0 7,8"), QStringLiteral("Up 8 0 7,8"), QStringLiteral("Click 8 0 7,8"),
          QStringLiteral("Down 16 0 7,8"), QStringLiteral("Up 16 0 7,8"), QStringLiteral("Click 16 0 7,8")}},
        {"moves carry the held buttons",
         [](PictureBox* w) {
             QTest::mouseMove(w, QPoint(9, 9));
             QTest::mousePress(w, Qt::LeftButton, {}, QPoint(9, 9));
             // The left button is still held here, so the move carries 1 where the earlier one
             // carried 0.
             QTest::mouseMove(w, QPoint(12, 9));
         },
         {QStringLiteral("Move 0 0 9,9"), QStringLiteral("Down 1 0 9,9"), QStringLiteral("Move 1 0 12,9")}},
        {"wheel inside", [](PictureBox* w) { SendWheel(w, QPoint(10, 10), QPoint(0, -120), Qt::ShiftModifier); },
         {QStringLiteral("Wheel -120 1 10,10")}},
        {"wheel outside", [](PictureBox* w) { SendWheel(w, QPoint(150, 10), QPoint(0, 120)); }, {}},
        {"wheel tilted sideways", [](PictureBox* w) { SendWheel(w, QPoint(10, 10), QPoint(120, 0)); }, {}},
        {"end of a scroll gesture", [](PictureBox* w) { SendWheel(w, QPoint(10, 10), QPoint(0, 0)); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracker->Initialize(surface);
        // Cleared after Initialize, so entries left by the previous case's cleanup cannot reach
        // this one.
        log.clear();
        Enter();
        c.input(surface);
        EXPECT_EQ(log, c.expected);
        // Ends a press that a case left open, and does so outside the surface. The move that
        // follows takes the pointer off the surface, so the next Enter sees an entry again.
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(300, 300));
        QTest::mouseMove(&form.Container(), QPoint(300, 250));
    }
}

TEST_F(clsMouseEventTest, TheFirstMoveEntersAndAWheelBeforeItIsNotReported)
{
    tracker->Initialize(surface);
    SendWheel(surface, QPoint(10, 10), QPoint(0, 120));
    EXPECT_TRUE(log.isEmpty());
    // The entering move is reported as Enter alone, with no Move for 5,6; the second move is the
    // first to give one.
    QTest::mouseMove(surface, QPoint(5, 6));
    QTest::mouseMove(surface, QPoint(8, 6));
    EXPECT_EQ(log, (QStringList{QStringLiteral("Enter"), QStringLiteral("Move 0 0 8,6")}));
}

TEST_F(clsMouseEventTest, HoverComesOncePerStayAndLeaveEndsTheTracking)
{
    tracker->Initialize(surface);
    // Has to follow Initialize, since setting it earlier brings up an error box instead.
    tracker->SetHoverTime(30);
    Enter();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.isEmpty(); }, 5000));
    QTest::mouseMove(surface, QPoint(9, 9));
    // Leaves time for a second Hover to show up. Moving within the surface must not start another
    // one during the same stay.
    QTest::qWait(150);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Hover"), QStringLiteral("Move 0 0 9,9")}));
    log.clear();
    QTest::mouseMove(&form.Container(), QPoint(300, 250));
    EXPECT_EQ(log, QStringList{QStringLiteral("Leave")});
    log.clear();
    // After Leave the next move must count as a fresh entry, which Enter asserts.
    Enter();
}

TEST_F(clsMouseEventTest, HoverTimeBeforeInitializeIsReported)
{
    MsgBoxResponder boxes;
    tracker->SetHoverTime(30);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Initialize Err"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsMouseEvent / HoverTime"));
}

TEST_F(clsMouseEventTest, ASecondInitializeUnhooksTheFirstWindowAndReleaseUnhooksTheSecond)
{
    auto* other = new PictureBox(&form.Container());
    other->setGeometry(150, 20, 100, 50);
    other->show();
    tracker->Initialize(surface);
    tracker->Initialize(other);
    // Moving to another window must restore the first one's default procedure and bring its
    // subclass count to zero.
    EXPECT_EQ(WindowProcedure::Get(surface), &WindowProcedure::Default);
    EXPECT_EQ(WindowProperties::Get(surface, "vusbclscnt"), 0u);
    // The property holds the address of the clsSubclassing base, so the cast to that base comes
    // before the conversion to an integer; a base subobject may sit at a different address than
    // the whole object.
    EXPECT_EQ(WindowProperties::Get(other, "vusbclsptr1"), reinterpret_cast<quintptr>(static_cast<clsSubclassing*>(tracker.get())));

    // Destroying the tracker must unhook the window it is still bound to, without a separate call.
    tracker.reset();
    EXPECT_EQ(WindowProcedure::Get(other), &WindowProcedure::Default);
    // Messages to both windows after the tracker went reach no freed object.
    QTest::mouseMove(surface, QPoint(5, 5));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(other, QPoint(5, 5));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(log.isEmpty());
}
