#pragma once

#include <QString>
#include <cstdint>

// The round and group that a CSV prediction file carries in its name, since its content holds neither.
namespace basFileName {

// Leaves round or group unchanged when the name does not give it.
void GetKaisaikaiFromFileName(const QString& path, int32_t& round, int32_t& group);

// The round's digits at a 1-based position: four when the fourth is a digit, else three.
[[nodiscard]] QString GetKaisaikaiNumber(const QString& text, int32_t start);

}
