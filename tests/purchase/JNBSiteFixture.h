#pragma once

#include "HtmlDocument.h"
#include "JNBProbe.h"
#include "QStringPrinter.h"
#include "SiteDriverFixture.h"
#include "clsIE.h"

#include <QJsonArray>
#include <QSet>
#include <QUrlQuery>
#include <deque>
#include <functional>
#include <utility>

// The fake Japan Net Bank on 127.0.0.1, headless Chromium, and a bank driver whose addresses point
// at the fake, for each test.
class JNBSiteFixture : public SiteDriverFixture<JNBProbe> {
protected:
    JNBSiteFixture()
        : SiteDriverFixture(QStringLiteral(QUILMO_TEST_SITES "/jnb"))
    {
        Bind(std::make_unique<JNBProbe>(Addresses()));
        QObject::connect(driver.get(), &SiteDriver::ChangeURL, [this](PageCode& code) {
            if (m_tracked.empty() || m_tracked.front().first != code)
                return;
            QTimer::singleShot(0, std::move(m_tracked.front().second));
            m_tracked.pop_front();
        });
    }

    [[nodiscard]] clsJNB::Addresses Addresses() const
    {
        return { site.Url(QStringLiteral("/login_L.html")), site.Url(QStringLiteral("/")) };
    }

    // Plays the user: types the value into the shown page's field of that name.
    void TypeIn(const QString& name, const QString& value) const
    {
        const HtmlDocument page = driver->Ie().document();
        page.Context()->Call(QString(), QStringLiteral("function(name, value) { document.getElementsByName(name)[0].value = value; }"),
                             QJsonArray { name, value }, DocumentContext::Reply::Value);
    }

    // Plays the user at the login, who acts once a page of the code has been tracked and the driver
    // waits for the login: as soon as events run, nested in whatever the driver is waiting for.
    // Actions wait their turn in the order given.
    void WhenTracked(PageCode code, std::function<void()> action) { m_tracked.push_back({ code, InLoginWait(std::move(action)) }); }

    // The user types the right one-time password and presses the login button.
    void LogInByHand() const
    {
        TypeIn(QStringLiteral("otp"), QStringLiteral("123456"));
        driver->LoginClick();
    }

    // A new window, with the user logging in by hand while the driver waits; the driver walks on
    // to the bank's toto page.
    bool LoginAsUser()
    {
        WhenTracked(clsJNB::PageLogin, [this] { LogInByHand(); });
        return driver->Login(0, true);
    }

    // Opens an address of the fake bank in the driver's window and waits until the page tracker has
    // raised that many codes (one for a page without frames of the bank).
    bool Open(const QString& path, size_t count = 1)
    {
        codes.clear();
        driver->ClearPagePosition();
        driver->Ie().Navigate(site.Url(path));
        return WaitFor([&] { return codes.size() >= count; });
    }

    // The address query of the page shown.
    [[nodiscard]] QUrlQuery ShownQuery() const { return QUrlQuery(QUrl(driver->Ie().document().url())); }
    [[nodiscard]] QString ShownPath() const { return QUrl(driver->Ie().document().url()).path(); }

    // The boxes a form post carried.
    [[nodiscard]] static QSet<QString> PostedBoxes(const FakeSiteServer::FormPost& post)
    {
        return PostedNames(post, QStringLiteral("VOTE_"));
    }

    // The posts of the single-entry form, in order.
    [[nodiscard]] std::vector<FakeSiteServer::FormPost> SheetPosts() const
    {
        std::vector<FakeSiteServer::FormPost> sheets;
        for (const FakeSiteServer::FormPost& post : site.Posts())
            if (post.path == QStringLiteral("/toto/confirm.html"))
                sheets.push_back(post);
        return sheets;
    }

private:
    std::deque<std::pair<PageCode, std::function<void()>>> m_tracked;
};
