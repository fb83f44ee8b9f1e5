#pragma once

#include "FakeSiteServer.h"

#include <QString>

// Another site that serves a copy of a store's own pages on an origin of its own (another port of
// 127.0.0.1): a page the driver must never act on, however much it looks like the store's. It is
// a base made before the fixture's browser, so that the browser goes first and the server's stop
// does not wait on it.
struct ForeignSite {
    explicit ForeignSite(const QString& pages)
        : foreign(pages)
    {
    }

    FakeSiteServer foreign;
};
