#pragma once

#include <QString>

namespace Runtime {

// The run-time's Trim: leading and trailing spaces go, tabs and every other character stay.
[[nodiscard]] QString Trim(const QString& text);

}
