#include "clsWindow.h"

#include "basStandard.h"
#include "RuntimeError.h"
#include "Screen.h"

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace {
// The toolkit's whole-number conversion: halves go to the even neighbour.
int32_t RoundEven(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

bool IsWindow(const QWidget* widget)
{
    return widget && widget->isWindow();
}

// The form's left (or top) edge in twips for a centred span, as the toolkit computes it.
float CentredEdgeTwips(int32_t spanPixels, float twipsPerPixel, int32_t workStart, int32_t workSpan,
                       float (*twipToPixel)(int32_t), float (*pixelToTwip)(int32_t))
{
    const int32_t spanTwips = RoundEven(static_cast<double>(spanPixels) * twipsPerPixel);
    const int32_t free = RoundEven(static_cast<double>(workSpan) - twipToPixel(spanTwips));
    return pixelToTwip(free / 2 + workStart);
}
}

QRect clsWindow::WorkArea()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->availableGeometry() : QRect(0, 0, 0, 0);
}

int32_t clsWindow::WorkWidth() const
{
    return WorkArea().width();
}

int32_t clsWindow::WorkHeight() const
{
    return WorkArea().height();
}

// Changing a shown widget's window flags would hide it and create its native window anew;
// the flag goes to the native window instead, and the widget's own flags are only brought in line.
bool clsWindow::SetTopMost(QWidget* hWnd, bool blnValue) const
{
    if (!IsWindow(hWnd))
        return false;
    QWindow* native = hWnd->windowHandle();
    if (!native) {
        hWnd->setWindowFlag(Qt::WindowStaysOnTopHint, blnValue);
        return true;
    }
    hWnd->overrideWindowFlags(blnValue ? hWnd->windowFlags() | Qt::WindowStaysOnTopHint
                                       : hWnd->windowFlags() & ~Qt::WindowStaysOnTopHint);
    native->setFlag(Qt::WindowStaysOnTopHint, blnValue);
    return true;
}

bool clsWindow::GetTopMost(QWidget* hWnd) const
{
    return IsWindow(hWnd) && hWnd->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool clsWindow::ActiveWindow(QWidget* hWnd) const
{
    if (!IsWindow(hWnd))
        return false;
    const QWidget* previous = QApplication::activeWindow();
    hWnd->activateWindow();
    return previous != nullptr;
}

void clsWindow::SetFormPos(QWidget* objForm) const
{
    if (!objForm)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    const QRect work = WorkArea();
    const QRect frame = objForm->frameGeometry();
    const float left = CentredEdgeTwips(frame.width(), Screen::TwipsPerPixelX(), work.left(), work.width(),
                                        basStandard::TwipToPixelX, basStandard::PixelToTwipX);
    const float top = CentredEdgeTwips(frame.height(), Screen::TwipsPerPixelY(), work.top(), work.height(),
                                       basStandard::TwipToPixelY, basStandard::PixelToTwipY);
    objForm->move(RoundEven(left / Screen::TwipsPerPixelX()), RoundEven(top / Screen::TwipsPerPixelY()));
}
