#pragma once

#include <QString>

// Which site a page belongs to, told from its address alone. Every driver decides it here, so a
// foreign page that merely mentions a store's address can never be driven as the store.
namespace SiteAddress {

// True when the address begins with the filter. When the filter is only an origin (scheme and host,
// perhaps a port, nothing after), the address must go on with "/", "?", "#", a ":" and a port, or end
// there, so a host that only starts with the store's host, or a foreign host behind a user name that
// looks like the store's host, does not count. An empty address or filter never matches.
[[nodiscard]] bool BelongsTo(const QString& address, const QString& filter);

// True when the address is the page itself: the same address, letter case aside, with or without a
// trailing "/" on either. A store's link to its own top page is told by this, not by holding the top
// page's address, which every link of the store does. An empty address or page never matches.
[[nodiscard]] bool IsPage(const QString& address, const QString& page);

}
