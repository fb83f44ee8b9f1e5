/*
 * Exercises window placement, the stay-on-top flag and activation on real Qt widgets. The flag is
 * looked at both on the widget and on its native window, because the two can differ, and hide
 * events are counted to show that switching it does not re-create the window. Expected positions
 * come from the primary screen's available area at run time, so no screen size is assumed.
 */
#include "RuntimeError.h"
#include "clsWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
// Counts the hide events of a widget, which a re-created native window would cause.
class HideCounter : public QObject {
public:
    int hides = 0;

protected:
    // Passes the event on to the base class, whose false result lets the widget still receive it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        return QObject::eventFilter(watched, event);
    }
};

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}
}

TEST(clsWindow, WorkAreaIsTheScreenWithoutPanels)
{
    const clsWindow window;
    EXPECT_EQ(window.WorkWidth(), Available().width());
    EXPECT_EQ(window.WorkHeight(), Available().height());
}

TEST(clsWindow, TopMostOnAShownWindowKeepsItShown)
{
    QWidget form;
    form.show();
    // The native window exists once the form has been shown; the pointer is kept to prove at the
    // end that it is still the same one.
    QWindow* const native = form.windowHandle();
    HideCounter counter;
    form.installEventFilter(&counter);
    const clsWindow window;

    EXPECT_TRUE(window.SetTopMost(&form, true));
    EXPECT_TRUE(window.GetTopMost(&form));
    EXPECT_TRUE(native->flags().testFlag(Qt::WindowStaysOnTopHint));

    EXPECT_TRUE(window.SetTopMost(&form, false));
    EXPECT_FALSE(window.GetTopMost(&form));
    EXPECT_FALSE(native->flags().testFlag(Qt::WindowStaysOnTopHint));

    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowHandle(), native);
}

TEST(clsWindow, NotTopMostOnANormalWindowChangesNothing)
{
    QWidget form;
    form.show();
    const Qt::WindowFlags before = form.windowFlags();
    EXPECT_TRUE(clsWindow().SetTopMost(&form, false));
    EXPECT_EQ(form.windowFlags(), before);
    EXPECT_EQ(form.windowHandle()->flags(), before);
}

TEST(clsWindow, TopMostSetBeforeTheFirstShowHolds)
{
    QWidget form;
    const clsWindow window;
    // No native window has been shown yet, so the flag has to be kept by the widget until show()
    // makes one.
    EXPECT_TRUE(window.SetTopMost(&form, true));
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_TRUE(window.GetTopMost(&form));
    EXPECT_TRUE(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(clsWindow, HandlesThatAreNoWindowFail)
{
    QWidget form;
    // A widget with a parent is part of its parent's window and is no top-level window itself.
    QWidget* const child = new QWidget(&form);
    const clsWindow window;
    EXPECT_FALSE(window.SetTopMost(nullptr, true));
    EXPECT_FALSE(window.SetTopMost(child, true));
    EXPECT_FALSE(window.GetTopMost(nullptr));
    EXPECT_FALSE(window.ActiveWindow(nullptr));
    EXPECT_FALSE(window.ActiveWindow(child));
    // The other members report a bad handle by returning false; this one raises an error.
    EXPECT_THROW(window.SetFormPos(nullptr), RuntimeError);
}

TEST(clsWindow, ActiveWindowActivatesAndTellsWhetherOneWasActive)
{
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    first.activateWindow();
    // Activation reaches the application as an event, so the queue is run before the active window
    // is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &first);

    EXPECT_TRUE(clsWindow().ActiveWindow(&second));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &second);
}

TEST(clsWindow, SetFormPosCentresInTheWorkArea)
{
    const QRect work = Available();
    struct Case {
        int widthOverWork;
        int heightOverWork;
        int left;
        int top;
    };
    // Odd spare room loses its half pixel; a form larger than the work area starts before it, halved toward zero.
    for (const Case& size : {Case{-99, -51, 49, 25}, Case{101, 51, -50, -25}}) {
        QWidget form;
        form.show();
        // The form's size includes its frame.
        const QSize frame = form.frameGeometry().size() - form.size();
        // resize() takes the size without the frame, so the frame is taken off to get the wanted
        // outer size. An outer width 99 under the work area leaves 99 / 2 = 49 on the left; 101
        // over it gives -101 / 2 = -50.
        form.resize(work.size() + QSize(size.widthOverWork, size.heightOverWork) - frame);
        clsWindow().SetFormPos(&form);
        EXPECT_EQ(form.frameGeometry().topLeft(), work.topLeft() + QPoint(size.left, size.top)) << size.widthOverWork;
    }
}
