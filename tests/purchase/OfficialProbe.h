#pragma once

#include "SiteProbe.h"
#include "clsOfficial.h"

// The official driver with its inner steps and fields reachable, so a test can walk them one by one.
class OfficialProbe : public SiteProbe<clsOfficial> {
public:
    using SiteProbe::SiteProbe;

    using clsOfficial::GetKaisaikai;
    using clsOfficial::GetKaisaikaiFromText;
    using clsOfficial::GetKujiId;
    using clsOfficial::GetKujiName;
    using clsOfficial::GetUrlPosition;
    using clsOfficial::HasSheetShape;
    using clsOfficial::MemberMenu;
    using clsOfficial::SingleSelect;
    using clsOfficial::ClearPageChanged;
    using clsOfficial::PageReadyWait;
    using clsOfficial::WindowBounds;

    [[nodiscard]] bool PageChanged() const { return PageArrived(); }
};
