/*
 * Translates between lottery codes and their texts. ListedKind and FormKind read one shared table,
 * the first comparing its names as they stand and the second without blanks, while KujiName and
 * Round build log texts without it.
 */
#include "LotteryNames.h"

#include <array>

namespace LotteryNames {

namespace {

struct ListedName {
    const char16_t* text;
    Kind kind;
};
// Names are compared whole, so "toto" before "totoGOAL3" does not catch the longer one.
constexpr std::array<ListedName, 5> ListedNames = { {
    { u"toto", { Lottery::KujiToto, Lottery::KumiNone } },
    { u"totoGOAL3", { Lottery::KujiTotoGoal3, Lottery::KumiNone } },
    { u"mini toto-A組", { Lottery::KujiMinitoto, Lottery::KumiA } },
    { u"mini toto-B組", { Lottery::KujiMinitoto, Lottery::KumiB } },
    { u"totoGOAL2", { Lottery::KujiTotoGoal2, Lottery::KumiNone } },
} };

}

std::optional<Kind> ListedKind(const QString& text)
{
    for (const ListedName& name : ListedNames) {
        if (text == QStringView(name.text))
            return name.kind;
    }
    return std::nullopt;
}

Lottery::KujiType FormKind(const QString& text, Qt::CaseSensitivity cs)
{
    // A single-entry form writes the listed name without its blank.
    for (const ListedName& name : ListedNames) {
        // The blanks leave a temporary copy, not the table. Both minitoto entries give
        // KujiMinitoto, so the group is lost here.
        if (text.compare(QString::fromUtf16(name.text).remove(u' '), cs) == 0)
            return name.kind.kujiType;
    }
    return Lottery::KujiNone;
}

QString KujiName(int32_t lngKujiType, int32_t lngKumi, QStringView minitoto)
{
    QString name;
    switch (lngKujiType) {
    case Lottery::KujiToto: name = QStringLiteral("toto"); break;
    case Lottery::KujiTotoGoal3: name = QStringLiteral("GOAL3"); break;
    case Lottery::KujiMinitoto: name = minitoto.toString(); break;
    case Lottery::KujiTotoGoal2: name = QStringLiteral("GOAL2"); break;
    default: break;
    }
    // The group is added whatever the kind: an unknown kind with KumiA gives just "A組".
    if (lngKumi == Lottery::KumiA)
        name += QStringLiteral("A組");
    else if (lngKumi == Lottery::KumiB)
        name += QStringLiteral("B組");
    return name;
}

QString Round(int32_t round)
{
    return QStringLiteral("第") + QString::number(round) + QStringLiteral("回");
}

}
