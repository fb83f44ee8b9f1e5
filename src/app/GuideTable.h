#pragma once

#include <cstdint>

// What a tracked page of a site's browser window does to the guide marker and the sheet list.
struct GuideAction {
    enum Kind {
        Nothing,        // the page moves nothing
        Marker,         // the marker goes to `marker` (-1: none)
        Completion,     // the site's purchase ended: the sheet list moves on; after the last sheet the marker
                        // goes to `marker`
        CancelAutoRun,  // a system error: a running auto-run is cancelled, the marker stays
    };
    Kind kind = Nothing;
    int32_t marker = -1;
    // Completion only: the purchase action the page is the result of, the official store's order type
    // (0 cart, 1 reservation); 0 at the other sites, whose purchase is one action.
    int32_t actionType = 0;

    friend bool operator==(const GuideAction&, const GuideAction&) = default;
};

// Each site's page codes mapped to the step the user should take next; a code a table does not list
// does nothing.
namespace GuideTable {

[[nodiscard]] GuideAction Official(int32_t pageCode);
[[nodiscard]] GuideAction RBank(int32_t pageCode);
[[nodiscard]] GuideAction JNB(int32_t pageCode);
[[nodiscard]] GuideAction Rtoto(int32_t pageCode);

}
