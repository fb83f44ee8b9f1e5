#pragma once

#include "RecordingDriver.h"
#include "clsRBank.h"

// The Rakuten Bank driver under test.
class FakeRBank : public RecordingDriver<clsRBank> {
public:
    bool Logout() override;
    bool PointRadioButtonClick(bool blnValue) override;
    bool ActionClick() override;
};
