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
}

bool BelongsTo(const QString& address, const QString& filter)
{
    if (address.isEmpty() || filter.isEmpty())
        return false;
    if (!address.startsWith(filter, Qt::CaseSensitive))
        return false;
    if (address.size() == filter.size() || !IsOrigin(filter))
        return true;
    const QChar next = address.at(filter.size());
    return next == u'/' || next == u':' || next == u'?' || next == u'#';
}

}
