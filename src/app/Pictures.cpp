/*
 * Draws the program's pictures with QPainter on transparent pixmaps, anew on each call, as no
 * pixmap is cached. Marker and Tile hold the shared shapes; the public functions choose sizes,
 * colours and words for them, except Ring, which paints its own circle. QPixmap needs the GUI
 * application object to exist first.
 */
#include "Pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int MarkerSize = 16;
const QColor MarkerColor(0xE0, 0x60, 0x10);
const QColor AppColor(0x1F, 0x6F, 0xB5);

QPixmap Transparent(int width, int height)
{
    QPixmap pixmap(width, height);
    // A new QPixmap has undefined content, so it must be filled before anything is painted over
    // it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A triangle pointing right, with its corners at (2, 3), (14, 8) and (2, 13) in the 16-pixel
// square.
QPainterPath ArrowPath()
{
    QPainterPath path;
    path.moveTo(2, 3);
    path.lineTo(MarkerSize - 2, MarkerSize / 2.0);
    path.lineTo(2, MarkerSize - 3);
    path.closeSubpath();
    return path;
}

QPixmap Marker(bool on)
{
    QPixmap pixmap = Transparent(MarkerSize, MarkerSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(on ? MarkerColor.darker() : QColor(0xC8, 0xC8, 0xC8), 1));
    painter.setBrush(on ? QBrush(MarkerColor) : Qt::NoBrush);
    painter.drawPath(ArrowPath());
    return pixmap;
}

// A rounded tile with a word on it, the shape shared by the icon and the logos.
QPixmap Tile(int width, int height, const QColor& color, const QString& word, qreal fontRatio)
{
    QPixmap pixmap = Transparent(width, height);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal radius = height / 5.0;
    // The half-pixel inset keeps the smoothed edge inside the pixmap.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), radius, radius);
    QFont font;
    font.setBold(true);
    // The size is cut to whole pixels and never falls below 6: a 24-pixel tile at 0.55 gives 13.
    font.setPixelSize(qMax(6, static_cast<int>(height * fontRatio)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, word);
    return pixmap;
}

}

namespace Pictures {

QPixmap MarkerOff()
{
    return Marker(false);
}

QPixmap MarkerOn()
{
    return Marker(true);
}

QPixmap AppIcon(int size)
{
    return Tile(size, size, AppColor, QStringLiteral("Q"), 0.7);
}

QPixmap MakerLogo()
{
    return Tile(120, 28, QColor(0x44, 0x44, 0x44), QStringLiteral("Ostrivane"), 0.55);
}

QPixmap Ring()
{
    QPixmap pixmap = Transparent(64, 64);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppColor, 6));
    // The 6-pixel pen straddles the outline, so the ring covers 3 to 61 and clears the pixmap's
    // edges.
    painter.drawEllipse(QRectF(6, 6, 52, 52));
    return pixmap;
}

QPixmap AppPicture()
{
    return Tile(200, 64, AppColor, QStringLiteral("Quilmo"), 0.5);
}

QPixmap SiteLogo(int panel)
{
    struct Logo {
        QColor color;
        const char* word;
    };
    static const std::array<Logo, 4> logos{{
        {QColor(0x00, 0x7A, 0x3D), "toto"},
        {QColor(0xBF, 0x00, 0x00), "RBank"},
        {QColor(0x00, 0x3C, 0x8C), "JNB"},
        {QColor(0xD0, 0x30, 0x30), "R-toto"},
    }};
    // at throws for a panel outside 0 to 3; a negative one becomes a huge index in the cast.
    const Logo& logo = logos.at(static_cast<size_t>(panel));
    return Tile(72, 24, logo.color, QLatin1String(logo.word), 0.55);
}

}
