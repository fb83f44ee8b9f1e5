#pragma once

#include "RecordingDriver.h"
#include "clsOfficial.h"

// The official driver under test, on no store's addresses.
class FakeOfficial : public RecordingDriver<clsOfficial> {
public:
    FakeOfficial();

    bool YoyakuMenu() override;
    bool ActionClick(uint8_t bytOfficialType) override;
};
