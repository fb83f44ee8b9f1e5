#include "FontNames.h"

QString FontNames::FamilyFor(const QString& name)
{
    // The fixed-pitch gothic has the fixed-pitch Noto face as its stand-in, the proportional ones the proportional face.
    if (name == QStringLiteral("ＭＳ ゴシック") || name.compare(QStringLiteral("MS Gothic"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Noto Sans Mono CJK JP");
    if (name == QStringLiteral("ＭＳ Ｐゴシック") || name.compare(QStringLiteral("MS UI Gothic"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Noto Sans CJK JP");
    return name;
}

QFont FontNames::Resolve(const QString& name, float points)
{
    QFont font(FamilyFor(name));
    if (points > 0)
        font.setPointSizeF(points);
    return font;
}
