/*
 * Formats the amount from its sign, whole part and zero-padded remainder.
 */
#include "Currency.h"

QString Currency::ToString() const
{
    // The sign is handled apart because -5000 / 10000 is 0, which would lose the minus of
    // "-0.5000".
    const int64_t magnitude = m_value < 0 ? -m_value : m_value;
    return QStringLiteral("%1%2.%3")
        .arg(m_value < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}
