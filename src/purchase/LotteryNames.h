#pragma once

#include "LotteryCodes.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// How the purchase sites and the drivers' log lines name a lottery and a round; shared because
// Rakuten Bank and Rakuten toto list the same names, and every driver writes the same round.
namespace LotteryNames {

// A lottery kind and its minitoto group.
struct Kind {
    Lottery::KujiType kujiType = Lottery::KujiNone;
    Lottery::Kumi kumi = Lottery::KumiNone;
};

// The lottery a purchase list names, compared exactly: "toto", "totoGOAL3", "mini toto-A組",
// "mini toto-B組" or "totoGOAL2"; none for any other text.
[[nodiscard]] std::optional<Kind> ListedKind(const QString& text);

// The lottery a single-entry form names, its blanks taken out ("minitoto-A組"); KujiNone for any
// other text.
[[nodiscard]] Lottery::KujiType FormKind(const QString& text, Qt::CaseSensitivity cs);

// The lottery in a log line: "toto", "GOAL3", the site's minitoto word or "GOAL2" for the kinds
// (nothing for another), then "A組" or "B組" for a group.
[[nodiscard]] QString KujiName(int32_t lngKujiType, int32_t lngKumi, QStringView minitoto);

// "第" + the round in decimal + "回".
[[nodiscard]] QString Round(int32_t round);

}
