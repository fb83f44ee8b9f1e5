#pragma once

#include <cstdint>

// The user's choices, one plain record handed around and replaced as a whole.
struct MainSettings {
    uint8_t AccessType = 0;
    bool NewIe = false;
    bool DetailedLog = false;
    int32_t OfficialTimeout = 30;
    uint8_t OfficialType = 0;
    int32_t RBankTimeout = 30;
    bool RbankAutoGuide = false;
    bool RbankPointUse = false;
    int32_t JNBTimeout = 30;
    bool JNBAutoGuide = false;
    int32_t RtotoTimeout = 30;
    bool RtotoAutoGuide = false;
    uint8_t RtotoPayType = 0;

    friend bool operator==(const MainSettings&, const MainSettings&) = default;
};
