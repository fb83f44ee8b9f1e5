#pragma once

#include <string>
#include <string_view>

// A name GoogleTest takes for a case of a table (letters, digits and "_" only) made from any text:
// each run of other characters becomes one "_", and none is left at either end.
[[nodiscard]] std::string TestCaseName(std::string_view text);
