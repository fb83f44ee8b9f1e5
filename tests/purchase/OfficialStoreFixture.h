#pragma once

#include "Cp932.h"
#include "OfficialProbe.h"
#include "SiteDriverFixture.h"
#include "basQuilmoSettings.h"
#include "clsIE.h"

#include <QSet>

// The fake official store on 127.0.0.1, headless Chromium, and an official driver whose settings
// file points both of the store's origins at the fake, for each test.
class OfficialStoreFixture : public SiteDriverFixture<OfficialProbe> {
protected:
    OfficialStoreFixture()
        : SiteDriverFixture(QStringLiteral(QUILMO_TEST_SITES "/official"))
    {
        const QString origin = site.Url(QString());
        folder.Write(QStringLiteral("SysData/QuilmoSettings.ini"), Cp932::Encode(
            QStringLiteral("Version = 1\r\n")
            + QStringLiteral("officialTopUrl = ") + origin + QStringLiteral("/\r\n")
            + QStringLiteral("officialLoginUrl = ") + origin + QStringLiteral("/dcs/member.html\r\n")
            + QStringLiteral("officialMenuUrl = ") + origin + QStringLiteral("/dcs/member.html\r\n")
            + QStringLiteral("officialBaseUrl1 = ") + origin + QStringLiteral("/img_system/\r\n")
            + QStringLiteral("officialBaseUrl2 = ") + origin + QStringLiteral("/img_system/common_konyu/\r\n")
            + QStringLiteral("officialFilter1 = ") + origin + QStringLiteral("\r\n")
            + QStringLiteral("officialFilter2 = ") + origin + QStringLiteral("\r\n")));
        basQuilmoSettings::LoadSettings();
        Bind(std::make_unique<OfficialProbe>());
    }

    // A new window, with the user logging in by hand while the driver waits.
    bool LoginAsUser()
    {
        WhenLogged(QStringLiteral("ログインの待機中..."), [this] { driver->LoginClick(); });
        return driver->Login(0, true);
    }

    // Opens an address of the fake store in the driver's window and waits until the page tracker
    // has seen it.
    bool Open(const QString& path)
    {
        driver->ClearPageChanged();
        driver->Ie().Navigate(site.Url(path));
        return driver->DocumentCompleteWait();
    }

    // The boxes a form post carried.
    [[nodiscard]] static QSet<QString> PostedBoxes(const FakeSiteServer::FormPost& post)
    {
        return PostedNames(post, QStringLiteral("chkbox_"));
    }
};
