#pragma once

#include "clsRtoto.h"

// The Rakuten toto driver with its inner steps and fields reachable, so a test can walk them one by one.
class RtotoProbe : public clsRtoto {
public:
    using clsRtoto::clsRtoto;

    using clsRtoto::CheckBoxName;
    using clsRtoto::DocumentCompleteWait;
    using clsRtoto::GetFormKujiType;
    using clsRtoto::GetGameCode;
    using clsRtoto::GetKaisaikaiNumber;
    using clsRtoto::GetKujiName;
    using clsRtoto::GetKujiType;
    using clsRtoto::GetPayName;
    using clsRtoto::GetSelectKaisaikai;
    using clsRtoto::Ie;
    using clsRtoto::SetSingleCheck;
    using clsRtoto::TotoMenu;

    // Forgets the page shown, as a step does before the click that loads the next one.
    void ClearPagePosition() { m_PagePosition = PageNone; }
};
