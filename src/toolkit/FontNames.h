#pragma once

#include <QFont>
#include <QString>

// The Windows font names the program asks for, mapped to the Japanese fonts this system has.
class FontNames {
public:
    // A name without a stand-in is used as it is; the point size is kept.
    [[nodiscard]] static QFont Resolve(const QString& name, float points);
    [[nodiscard]] static QString FamilyFor(const QString& name);
};
