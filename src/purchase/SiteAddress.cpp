/*
 * Compares addresses as plain text, without parsing them. BelongsTo takes the filter as a
 * case-sensitive prefix and, when IsOrigin finds nothing after its host, lets the next character
 * decide whether the host ended there. IsPage compares whole addresses instead.
 */
#include "SiteAddress.h"

namespace SiteAddress {

namespace {
bool IsOrigin(const QString& filter)
{
    const qsizetype scheme = filter.indexOf(QStringLiteral("://"));
    if (scheme <= 0)
        return false;
    const QStringView host = QStringView(filter).mid(scheme + 3);
    if (host.isEmpty())
        return false;
    for (const QChar c : host) {
        if (c == u'/' || c == u'?' || c == u'#')
            return false;
    }
    return true;
}

bool EndsAuthority(QChar c)
{
    return c == u'/' || c == u'?' || c == u'#';
}

// After an origin, a ":" may only start a port: digits up to the path, query, fragment or end.
// Anything else there ("store.example:pw@other.example") is a user name in front of a foreign host.
bool IsPort(QStringView rest)
{
    // "8080/cart" stops at 4 on "/" and passes; "80a" and an empty rest fail.
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits) >= u'0' && rest.at(digits) <= u'9')
        ++digits;
    return digits > 0 && (digits == rest.size() || EndsAuthority(rest.at(digits)));
}

QStringView WithoutTrailingSlash(const QString& address)
{
    QStringView view(address);
    // Only one slash goes: "a//" becomes "a/", which still differs from "a".
    if (view.endsWith(u'/'))
        view.chop(1);
    return view;
}
}

bool BelongsTo(const QString& address, const QString& filter)
{
    if (address.isEmpty() || filter.isEmpty())
        return false;
    if (!address.startsWith(filter, Qt::CaseSensitive))
        return false;
    // A filter with a "/" after its host has already closed it, so the prefix is enough. Below
    // here the address is longer than the filter, which keeps at() in range.
    if (address.size() == filter.size() || !IsOrigin(filter))
        return true;
    const QChar next = address.at(filter.size());
    if (next == u':')
        return IsPort(QStringView(address).mid(filter.size() + 1));
    return EndsAuthority(next);
}

bool IsPage(const QString& address, const QString& page)
{
    if (address.isEmpty() || page.isEmpty())
        return false;
    return WithoutTrailingSlash(address).compare(WithoutTrailingSlash(page), Qt::CaseInsensitive) == 0;
}

}
