#pragma once

#include "SiteProbe.h"
#include "clsRtoto.h"

// The Rakuten toto driver with its inner steps and fields reachable, so a test can walk them one by one.
class RtotoProbe : public SiteProbe<clsRtoto> {
public:
    using SiteProbe::SiteProbe;

    using clsRtoto::GetFormKujiType;
    using clsRtoto::GetGameCode;
    using clsRtoto::GetKaisaikaiNumber;
    using clsRtoto::GetKujiName;
    using clsRtoto::GetPayName;
    using clsRtoto::GetSelectKaisaikai;
    using clsRtoto::TotoMenu;
};
