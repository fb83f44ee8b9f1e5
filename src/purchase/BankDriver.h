#pragma once

#include "SiteDriver.h"

#include <QStringList>

// What the two bank drivers share: the user logs in by hand while the page tracker looks for the
// bank's logged-in mark, any step ends that wait, and the logout is a click on one of two links.
class BankDriver : public SiteDriver {
    Q_OBJECT
public:
    // Clicks the bank's logout link; False in every outcome, as the logout is seen by its page.
    virtual bool Logout();

protected:
    using SiteDriver::SiteDriver;

    // The login wait: from the opening of the login page until the tracker saw the logged-in
    // mark, or until a step started meanwhile.
    void BeforeOpen() override;
    [[nodiscard]] LoginState LoginTest() override;
    bool AfterLogin(bool newWindow) override;
    void BeforeSendData() override { EndLoginWait(); }

    // The walk from the bank's pages to its toto purchase page, after the login and for every step.
    virtual bool TotoMenu() = 0;
    // The bank's logout links, tried in order.
    [[nodiscard]] virtual QStringList LogoutLinks() const = 0;

    [[nodiscard]] bool LoginWaiting() const { return m_LoginWaiting; }
    [[nodiscard]] bool LoginDone() const { return m_LoginDone; }
    // A step ends a login wait still running.
    void EndLoginWait() { m_LoginWaiting = false; }
    // The page tracker saw the logged-in mark during the wait.
    void NoteLoggedIn() { m_LoginDone = true; }

private:
    bool m_LoginWaiting = false;
    bool m_LoginDone = false;
};
