#pragma once

#include "clsOfficial.h"

// The official driver with its inner steps and fields reachable, so a test can walk them one by one.
class OfficialProbe : public clsOfficial {
public:
    using clsOfficial::clsOfficial;

    using clsOfficial::CheckBoxName;
    using clsOfficial::DocumentCompleteWait;
    using clsOfficial::GetKaisaikai;
    using clsOfficial::GetKaisaikaiFromText;
    using clsOfficial::GetKujiId;
    using clsOfficial::GetKujiName;
    using clsOfficial::GetKujiType;
    using clsOfficial::GetUrlPosition;
    using clsOfficial::HasSheetShape;
    using clsOfficial::Ie;
    using clsOfficial::MemberMenu;
    using clsOfficial::SetSingleCheck;
    using clsOfficial::SingleSelect;
    using clsOfficial::ClearPageChanged;
    using clsOfficial::PageReadyWait;
    using clsOfficial::WindowBounds;

    [[nodiscard]] bool PageChanged() const { return PageArrived(); }
};
