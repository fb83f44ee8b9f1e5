#include "DesktopExpect.h"

#include "HeadlessChromium.h"

#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

bool WaitManaged(const WindowManagerView& view, const QWidget* window)
{
    const WindowManagerView::Window id = window->winId();
    return WaitFor([&] {
        const std::vector<WindowManagerView::Window> stack = view.Stacking();
        return std::find(stack.begin(), stack.end(), id) != stack.end();
    });
}

void ExpectStackedAbove(const WindowManagerView& view, const QWidget* box, const QWidget* owner)
{
    const WindowManagerView::Window upper = box->winId();
    const WindowManagerView::Window lower = owner->winId();
    ASSERT_TRUE(WaitManaged(view, box));
    // The window manager stacks a new window as it maps it; a box under its owner never rises by itself.
    (void)WaitFor([&] { return view.Above(upper, lower); }, 3000);
    EXPECT_TRUE(view.Above(upper, lower));
    EXPECT_EQ(view.TransientFor(upper), lower);
    EXPECT_EQ(view.StaysOnTop(upper), view.StaysOnTop(lower));
}
