#pragma once

#include "QStringPrinter.h"
#include "RBankProbe.h"
#include "SiteDriverFixture.h"
#include "clsIE.h"

#include <QFile>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

// The fake Rakuten Bank on 127.0.0.1, headless Chromium, and a bank driver whose addresses point at
// the fake, for each test.
class RBankFixture : public SiteDriverFixture<RBankProbe> {
protected:
    static constexpr char16_t LoginPath[] = u"/MS/main/RbS?COMMAND=LOGIN&&CurrentPageID=START";

    RBankFixture()
        : SiteDriverFixture(QStringLiteral(QUILMO_TEST_SITES "/rbank"))
    {
        // The login address carries its command in the query, which a file cannot.
        site.Handle(QStringLiteral("/MS/main/RbS"), [](const FakeSiteServer::FormPost&) {
            QFile page(QStringLiteral(QUILMO_TEST_SITES "/rbank/MS/main/login.html"));
            if (!page.open(QIODevice::ReadOnly))
                return FakeSiteServer::Reply { QStringLiteral("no login page"), QStringLiteral("text/plain"), 500 };
            return FakeSiteServer::Reply { QString::fromUtf8(page.readAll()) };
        });
        Bind(std::make_unique<RBankProbe>(clsRBank::Addresses { site.Url(QString::fromUtf16(LoginPath)), site.Url(QStringLiteral("/")) }));
    }

    // A new window, with the user logging in by hand while the driver waits: once the login page
    // has been seen and the wait is on, the user acts (by default the login link).
    bool LoginAsUser(std::function<void()> login = {})
    {
        if (!login)
            login = [this] { driver->LoginClick(); };
        login = InLoginWait(std::move(login));
        auto welcome = std::make_shared<QMetaObject::Connection>();
        *welcome = QObject::connect(driver.get(), &SiteDriver::ChangeURL, [welcome, login](PageCode& code) {
            if (code != clsRBank::PageWelcome)
                return;
            QObject::disconnect(*welcome);
            QTimer::singleShot(0, login);
        });
        return driver->Login(0, true);
    }

    // Opens an address of the fake bank in the driver's window and waits until the page tracker
    // has seen a page it knows.
    bool Open(const QString& path)
    {
        driver->ClearPagePosition();
        driver->Ie().Navigate(site.Url(path));
        return driver->DocumentCompleteWait();
    }

    // The address of a path of the fake bank as the browser reports it, its query percent-encoded.
    [[nodiscard]] QString Address(const QString& path) const { return QUrl(site.Url(path)).toString(QUrl::FullyEncoded); }
    [[nodiscard]] QString OtherSiteAddress(const QString& path) const
    {
        return QUrl(site.OtherSiteUrl(path)).toString(QUrl::FullyEncoded);
    }

    // The page's frames that come only when asked for, the last of them at the address.
    bool AddFrames(const QString& lastFrame)
    {
        // The user's click, which the driver's own rule for other sites' pages does not hold back.
        return ReportedAfter(
            [&] {
                for (const HtmlElement link : driver->Ie().document().links())
                    if (link.innerText().trimmed() == u"フレームを追加")
                        return link.click();
            },
            lastFrame);
    }

    // Logged in and on the single-entry form of the round, lottery and group.
    void OpenForm(int32_t round, Lottery::KujiType kind, Lottery::Kumi kumi)
    {
        ASSERT_TRUE(LoginAsUser());
        ASSERT_TRUE(driver->KujiSelect(round, kind, kumi));
        ASSERT_EQ(driver->PagePosition(), clsRBank::PageInput);
    }

    // The single-entry boxes a form post carried.
    [[nodiscard]] static QSet<QString> PostedBoxes(const FakeSiteServer::FormPost& post)
    {
        return PostedNames(post, QStringLiteral("FORM:"));
    }
};
