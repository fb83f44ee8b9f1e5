#pragma once

#include <QString>
#include <cstdint>

// A fixed-point decimal with four places, held as ten-thousandths.
class Currency {
public:
    constexpr Currency() = default;
    [[nodiscard]] static constexpr Currency FromTenThousandths(int64_t value) { return Currency(value); }
    // A millisecond is ten ten-thousandths of a second: 1234 becomes 12340, shown as "1.2340".
    [[nodiscard]] static constexpr Currency FromMilliseconds(int64_t milliseconds) { return Currency(milliseconds * 10); }

    [[nodiscard]] constexpr int64_t TenThousandths() const { return m_value; }
    [[nodiscard]] constexpr double ToDouble() const { return static_cast<double>(m_value) / 10000.0; }
    // Always four decimal places: "1.2340".
    [[nodiscard]] QString ToString() const;

    constexpr auto operator<=>(const Currency&) const = default;

private:
    // Private, so callers must name the unit through one of the factories.
    constexpr explicit Currency(int64_t value) : m_value(value) {}
    int64_t m_value = 0;
};
