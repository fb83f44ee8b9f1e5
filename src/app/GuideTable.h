#pragma once

#include <cstdint>

// What a tracked page of a site's browser window does to the guide marker and the sheet list.
struct GuideAction {
    enum Kind {
        Nothing,        // the page moves nothing
        Marker,         // the marker goes to `marker` (-1: none)
        Completion,     // a sheet was put in the cart or reserved: the sheet list moves on
        CancelAutoRun,  // a system error: a running auto-run is cancelled, the marker stays
    };
    Kind kind = Nothing;
    int32_t marker = -1;

    friend bool operator==(const GuideAction&, const GuideAction&) = default;
};

// Each site's page codes mapped to the step the user should take next.
namespace GuideTable {

[[nodiscard]] GuideAction Official(int32_t pageCode);

}
