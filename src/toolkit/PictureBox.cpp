/*
 * Keeps a drawing in an off-screen image and copies it to the widget whenever Qt asks for a paint.
 * The drawing methods paint into the image that Surface() returns and then call Shown(), which may
 * schedule a repaint. Cls(), DrawLine() and Print() also move a current position, from which
 * Print() starts its text. Keys are offered to the KeyDown signal before the base class gets them.
 */
#include "PictureBox.h"

#include "FontNames.h"
#include "UnhandledError.h"
#include "VirtualKey.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Drawing coordinates become pixels by rounding, a half to the even neighbour.
int Pixel(float value)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}
}

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent)
    , m_fontName(QApplication::font().family())
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(FontNames::Resolve(m_fontName, m_fontSize));
}

float PictureBox::ScaleWidth() const
{
    return static_cast<float>(contentsRect().width());
}

float PictureBox::ScaleHeight() const
{
    return static_cast<float>(contentsRect().height());
}

void PictureBox::SetBorderStyle(int16_t value)
{
    m_borderStyle = value;
    setFrameStyle(value == 0 ? QFrame::NoFrame : (QFrame::Panel | QFrame::Sunken));
    // The frame takes its width from contentsRect(), so the border changes ScaleWidth(),
    // ScaleHeight() and the image's size: a box 100 wide has 96 left inside a border of 2.
    setLineWidth(value == 0 ? 0 : 2);
}

void PictureBox::SetBackColor(ColorValue value)
{
    m_backColor = value;
    // A new background colour wipes the drawing and moves the current position back to the origin.
    Cls();
}

void PictureBox::SetFontName(const QString& name)
{
    m_fontName = name;
    setFont(FontNames::Resolve(m_fontName, m_fontSize));
}

void PictureBox::SetFontSize(float points)
{
    m_fontSize = points;
    setFont(FontNames::Resolve(m_fontName, m_fontSize));
}

// Returns the image to draw on, first replacing it when the widget's size or the screen's ratio no
// longer fits. The old drawing is copied to the top-left corner: new room shows the background
// colour, and what lies outside a smaller image is lost.
QImage& PictureBox::Surface()
{
    // At the screen's own resolution, so text and lines stay sharp on a scaled screen.
    const qreal ratio = devicePixelRatio();
    // At least one pixel each way, because QPainter cannot paint on an image without pixels.
    const QSize size = contentsRect().size().expandedTo(QSize(1, 1));
    // Rounded up so the image covers the whole area: 101 wide at a ratio of 1.25 is 126.25, so 127
    // pixels.
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)));
    if (m_image.size() == pixels && m_image.devicePixelRatio() == ratio)
        return m_image;
    QImage grown(pixels, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Colors::ToQColor(m_backColor));
    if (!m_image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(grown);
    return m_image;
}

const QImage& PictureBox::Image()
{
    return Surface();
}

// With m_autoRedraw set, drawing changes only the image, which reaches the screen at the next
// paint, for example through Refresh().
void PictureBox::Shown()
{
    if (!m_autoRedraw)
        update();
}

void PictureBox::Cls()
{
    Surface().fill(Colors::ToQColor(m_backColor));
    m_currentX = 0;
    m_currentY = 0;
    Shown();
}

void PictureBox::DrawLine(float x1, float y1, float x2, float y2, ColorValue color, LineStyle style)
{
    const QColor qcolor = Colors::ToQColor(color);
    const int left = Pixel(x1), top = Pixel(y1), right = Pixel(x2), bottom = Pixel(y2);
    // The current position keeps the unrounded end point, whatever style is drawn.
    m_currentX = x2;
    m_currentY = y2;
    {
        // Whole drawing pixels, each as many screen pixels as the screen's ratio asks.
        QPainter painter(&Surface());
        const auto fill = [&](int x, int y, int width, int height) { painter.fillRect(QRectF(x, y, width, height), qcolor); };
        // A QRect made from two points includes both corners: from 2 to 5 it is 4 wide, and a box
        // with equal corners still covers one pixel.
        const QRect box(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right), std::max(top, bottom)));
        if (style == BoxFilled) {
            fill(box.x(), box.y(), box.width(), box.height());
        } else if (style == Box) {
            fill(box.left(), box.top(), box.width(), 1);
            fill(box.left(), box.bottom(), box.width(), 1);
            fill(box.left(), box.top(), 1, box.height());
            fill(box.right(), box.top(), 1, box.height());
        } else if (left == right) {
            // A line leaves out its end point, as the Windows line does.
            fill(left, bottom >= top ? top : bottom + 1, 1, box.height() - 1);
        } else if (top == bottom) {
            // From 5 leftwards to 2 this starts at 3 with width 3, filling 3, 4 and 5 but not the
            // end 2. A line whose ends coincide takes the vertical branch with height 0 and paints
            // nothing.
            fill(right >= left ? left : right + 1, top, box.width() - 1, 1);
        } else {
            // Bresenham's walk, with the same end.
            const int dx = std::abs(right - left), dy = -std::abs(bottom - top);
            const int sx = left < right ? 1 : -1, sy = top < bottom ? 1 : -1;
            // From (0,0) to (3,1), dx is 3, dy is -1 and the error starts at 2; the walk fills
            // (0,0), (1,0) and (2,1), then stops at the end point.
            int x = left, y = top, error = dx + dy;
            while (x != right || y != bottom) {
                fill(x, y, 1, 1);
                // Both tests use the error from before this step, so one pass can move in x and y
                // together, which makes the diagonal steps.
                const int twice = 2 * error;
                if (twice >= dy) {
                    error += dy;
                    x += sx;
                }
                if (twice <= dx) {
                    error += dx;
                    y += sy;
                }
            }
        }
    }
    Shown();
}

void PictureBox::Print(const QString& text)
{
    const QFontMetricsF metrics(font());
    {
        QPainter painter(&Surface());
        painter.setFont(font());
        painter.setPen(Colors::ToQColor(m_foreColor));
        // drawText() takes the baseline, so the ascent is added to make the current position the
        // top of the text.
        painter.drawText(QPointF(m_currentX, m_currentY + metrics.ascent()), text);
    }
    m_currentX = 0;
    m_currentY += static_cast<float>(metrics.height());
    Shown();
}

float PictureBox::TextWidth(const QString& text) const
{
    return static_cast<float>(QFontMetricsF(font()).horizontalAdvance(text));
}

float PictureBox::TextHeight(const QString& text) const
{
    // Counts line breaks plus one, so an empty text is still one line high.
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return static_cast<float>(QFontMetricsF(font()).height() * static_cast<double>(lines));
}

void PictureBox::PaintPicture(const QImage& picture, float x, float y)
{
    {
        QPainter painter(&Surface());
        painter.drawImage(QPointF(x, y), picture);
    }
    Shown();
}

void PictureBox::Refresh()
{
    // repaint() paints before it returns, while update() only queues a paint for the event loop.
    repaint();
}

void PictureBox::SetMousePointer(int16_t kind)
{
    m_mousePointer = kind;
    ApplyCursor();
}

void PictureBox::SetMouseIcon(const QImage& icon)
{
    m_mouseIcon = icon;
    ApplyCursor();
}

void PictureBox::ApplyCursor()
{
    // Needs both the pointer kind and an icon, so the two setters may be called in either order;
    // until both are there, the inherited cursor shows.
    if (m_mousePointer == CustomPointer && !m_mouseIcon.isNull())
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
    else
        unsetCursor();
}

void PictureBox::SetTabStop(bool value)
{
    m_tabStop = value;
    // ClickFocus takes the box out of the Tab order but still lets a mouse click focus it.
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), Surface());
        // The keyboard's place is shown on the screen only, never in the drawing.
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = contentsRect().adjusted(1, 1, -1, -1);
            focus.backgroundColor = Colors::ToQColor(m_backColor);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    // Draws the frame. The painter above has ended by now, since a widget takes only one active
    // painter at a time.
    QFrame::paintEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    // The focus rectangle is drawn only in paintEvent(), so gaining or losing focus needs a
    // repaint.
    update();
    QFrame::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    update();
    QFrame::focusOutEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const int16_t code = VirtualKey::FromQt(*event);
    if (code != 0) {
        int16_t keyCode = code;
        int16_t shift = VirtualKey::ShiftOf(event->modifiers());
        try {
            emit KeyDown(keyCode, shift);
        } catch (...) {
            // An exception is caught here because Qt does not support exceptions passing through
            // its event handling.
            UnhandledError::Report();
        }
        // The code was not zero before the signal, so zero now means a receiver cleared it: the
        // key is used up and goes neither to the base class nor to the parent.
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    QFrame::keyPressEvent(event);
}
