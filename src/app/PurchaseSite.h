#pragma once

#include "GuideTable.h"
#include "frmMainUi.h"

#include <array>
#include <cstdint>

class QCheckBox;

// What tells the four purchase sites apart in the main window. A site is named by its code:
// 1 the official store, 2 Rakuten Bank, 3 Japan Net Bank, 4 Rakuten toto.
struct PurchaseSite {
    // The site's word in the window's texts, e.g. "楽天銀行".
    const char16_t* word;
    // The heading of the sheet list's completion column.
    const char16_t* doneColumn;
    // Captions of step buttons 1 to 5; the official store's button 5 follows its order type.
    std::array<const char16_t*, 5> captions;
    // The step the site's tracked pages point the guide at.
    GuideAction (*guide)(int32_t pageCode);
    // Login waits for the user's manual login; step 0 pressed again meanwhile clicks the site's login control.
    bool loginWait;
    // The box that lets a successful step go on to the next by itself; none at the official store, whose
    // auto-run follows the guide instead.
    QCheckBox* frmMainUi::*autoGuide;
    // Logged once the last sheet is bought; none at most sites.
    const char16_t* allDoneLine;

    [[nodiscard]] static const PurchaseSite& Of(int32_t site);
};
