#pragma once

#include <array>
#include <cstdint>

// The user's choices, one plain record handed around and replaced as a whole.
struct MainSettings {
    // The time-outs' range in seconds: the options dialog keeps it, and a value read from the file is held to
    // it, so that no stored value can overflow a driver's milliseconds or make every wait time out at once.
    static constexpr int32_t TimeoutMin = 1;
    static constexpr int32_t TimeoutMax = 300;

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

// The page time-outs in seconds, in the order of the sites: official store, Rakuten Bank, Japan Net Bank, Rakuten toto.
inline constexpr std::array<int32_t MainSettings::*, 4> SiteTimeouts{
    &MainSettings::OfficialTimeout, &MainSettings::RBankTimeout, &MainSettings::JNBTimeout, &MainSettings::RtotoTimeout};
