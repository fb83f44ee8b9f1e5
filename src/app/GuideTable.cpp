#include "GuideTable.h"

namespace GuideTable {

GuideAction Official(int32_t pageCode)
{
    switch (pageCode) {
    case 1: // member login
        return {GuideAction::Marker, 0};
    case 21: // lottery selection, multiple-entry form: the single-entry sheet is still to be shown
        return {GuideAction::Marker, 3};
    case 22: // single-entry form: the marks can be sent
        return {GuideAction::Marker, 4};
    case 30: // purchase cart
    case 31: // reservation complete
        return {GuideAction::Completion, -1};
    case 99: // system error
        return {GuideAction::CancelAutoRun, -1};
    case 0:   // not recognised
    case 2:   // logout
    case 20:  // lottery selection of unknown form
    case 40:  // reservation inquiry
    case 50:  // site map
    case 100: // official top
        return {GuideAction::Marker, -1};
    default: // member menu, processing and anything else
        return {};
    }
}

}
