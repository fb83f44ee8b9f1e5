/*
 * Writes a run's "_" only once a letter or digit follows, so "-a, b!" becomes "a_b".
 */
#include "TestCaseName.h"

#include <cctype>

std::string TestCaseName(std::string_view text)
{
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '_';
        name += c;
        gap = false;
    }
    return name;
}
