#pragma once

#include "RecordingDriver.h"
#include "clsJNB.h"

// The Japan Net Bank driver under test.
class FakeJNB : public RecordingDriver<clsJNB> {
public:
    bool Logout() override;
    bool ActionClick() override;
};
