#pragma once

#include <QString>
#include <cstdint>

// The addresses of the official site and store, kept in "SysData/QuilmoSettings.ini" with a format
// version. Loaded once at start-up; the official driver copies them when it is created.
namespace basQuilmoSettings {

struct Addresses {
    QString officialTopUrl;
    QString officialLoginUrl;
    QString officialMenuUrl;
    QString officialBaseUrl1;
    QString officialBaseUrl2;
    QString officialFilter1;
    QString officialFilter2;
};

// The store's origin of the defaults, which also makes the fixed address of its top-menu form.
[[nodiscard]] QString DefaultStoreOrigin();

// Defaults, then the file; writes a file of defaults when it is missing or its version is below 1.
void LoadSettings();
void SetDefaults();
void WriteSettingsFile();
void ReadSettingsFile();

[[nodiscard]] int32_t Version();
[[nodiscard]] const Addresses& Current();

}
