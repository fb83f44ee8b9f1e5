#include "BankDriver.h"

#include <algorithm>

bool BankDriver::Logout()
{
    NewStep();
    const QStringList links = LogoutLinks();
    if (std::none_of(links.begin(), links.end(), [this](const QString& link) { return LinkClick(link); }))
        AddMessage(QStringLiteral("ログアウトが見つかりません"));
    // The main window goes on with its closing work whatever happened.
    return false;
}

void BankDriver::BeforeOpen()
{
    m_LoginWaiting = true;
    m_LoginDone = false;
}

SiteDriver::LoginState BankDriver::LoginTest()
{
    // A step started meanwhile ends the wait.
    if (!m_LoginWaiting)
        return LoginState::Over;
    if (!m_LoginDone)
        return LoginState::Waiting;
    m_LoginWaiting = false;
    return LoginState::LoggedIn;
}

bool BankDriver::AfterLogin(bool /*newWindow*/)
{
    return TotoMenu();
}
