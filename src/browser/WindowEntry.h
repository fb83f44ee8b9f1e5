#pragma once

#include <QString>

// One open page of the browser, as the window list shows it.
struct WindowEntry {
    QString targetId;
    // The page's document address.
    QString url;
    QString title;
};
