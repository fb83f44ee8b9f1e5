#pragma once

#include "RecordingDriver.h"
#include "clsRtoto.h"

// The Rakuten toto driver under test.
class FakeRtoto : public RecordingDriver<clsRtoto> {
public:
    bool ActionClick(uint8_t bytType) override;
};
