#pragma once

#include <cstdint>

// The codes every part of the program shares about a lottery. They live in a namespace because
// the classes that hold them have getters of the same names (KujiType(), Kaisaikai(), Kumi()).
namespace Lottery {

// The lottery kind. The readers hold the same code in a byte (their FileType).
using KujiType = int32_t;
inline constexpr KujiType KujiNone = 0;
inline constexpr KujiType KujiToto = 1;
inline constexpr KujiType KujiTotoGoal3 = 2;
inline constexpr KujiType KujiMinitoto = 3;
inline constexpr KujiType KujiTotoGoal2 = 4;

// The mark of one position, 0 to MarkCount - 1. Toto and minitoto: 0 home win ("1"), 1 draw ("0"),
// 2 away win ("2"). The goal kinds: the number of goals, 3 standing for three or more; their
// positions come in pairs, even positions the home team, odd positions the away team.
using MarkCode = uint8_t;
inline constexpr MarkCode MarkHome = 0;
inline constexpr MarkCode MarkDraw = 1;
inline constexpr MarkCode MarkAway = 2;

// The minitoto group.
using Kumi = int32_t;
inline constexpr Kumi KumiNone = 0;
inline constexpr Kumi KumiA = 1;
inline constexpr Kumi KumiB = 2;

// The round of the lottery event; 0 means not set.
using Kaisaikai = int32_t;

// Entries on one sheet of the sheet list, and in one purchase call.
inline constexpr uint8_t SheetSize = 10;

// Positions of an entry of the kind; 0 for none or an unknown code.
[[nodiscard]] constexpr uint8_t PositionCount(KujiType kind)
{
    switch (kind) {
    case KujiToto: return 13;
    case KujiTotoGoal3: return 6;
    case KujiMinitoto: return 5;
    case KujiTotoGoal2: return 4;
    default: return 0;
    }
}

// Marks per position of the kind; 0 for none or an unknown code.
[[nodiscard]] constexpr uint8_t MarkCount(KujiType kind)
{
    switch (kind) {
    case KujiToto:
    case KujiMinitoto: return 3;
    case KujiTotoGoal3:
    case KujiTotoGoal2: return 4;
    default: return 0;
    }
}

}
