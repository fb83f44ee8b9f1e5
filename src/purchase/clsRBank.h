#pragma once

#include "BankDriver.h"
#include "LotteryNames.h"

#include <cstdint>
#include <optional>

// The driver of Rakuten Bank's toto pages. The user logs in by hand in the browser window; the
// driver tells the bank's pages by their headings, notices the login, walks from the bank's menu to
// the toto purchase page, opens the round's tab and the lottery's purchase table, opens its
// single-entry form, ticks one sheet and presses the form's next button, sets whether points are
// used, and presses the purchase button on the two confirmation pages. It also logs out.
class clsRBank : public BankDriver {
    Q_OBJECT
public:
    // Page codes of the bank's toto pages.
    enum RBankPageCode : PageCode {
        PageNone = 0,
        PageWelcome = 1,
        PageTotoTop = 11,
        PageTotoBuy = 12,
        PageInput = 13,
        PageConfirm = 14,
        PageIntention = 15,
        PageComplete = 16,
        PagePurchaseHistory = 22,
        PagePurchaseDetails = 23,
        PageWinningHistory = 24,
        PageLogoutConfirm = 91,
    };

    // The bank's login page, and its site: attach mode looks for the site, and only pages on its
    // origin are the bank's.
    static constexpr char16_t LoginUrl[] = u"https://fes.rakuten-bank.co.jp/MS/main/RbS?COMMAND=LOGIN&&CurrentPageID=START";
    static constexpr char16_t SiteUrl[] = u"https://fes.rakuten-bank.co.jp/";
    struct Addresses {
        QString login;
        QString site;
    };
    [[nodiscard]] static Addresses BankAddresses();

    explicit clsRBank(QObject* parent = nullptr);
    explicit clsRBank(Addresses addresses, QObject* parent = nullptr);

    // Clicks the page's "ログイン" link.
    bool LoginClick() override;
    // A round below 1 stops on the toto purchase page with a line asking for one.
    bool KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi) override;
    // Picks whether the purchase uses the account's points; False without a line when the page
    // has no such choice.
    virtual bool PointRadioButtonClick(bool blnValue);
    // Presses "購入実行"; True only when the page it leads to came: the intention confirmation
    // after the confirmation, the purchase complete page after the intention confirmation.
    virtual bool ActionClick();

protected:
    [[nodiscard]] QString LoginAddress() const override { return m_Addresses.login; }
    [[nodiscard]] QStringList AttachAddresses() const override;
    [[nodiscard]] QStringList OwnAddresses() const override;

    [[nodiscard]] Screening ScreenDocument(const QString& URL) override;
    [[nodiscard]] PageCode PageCodeFor(const QString& URL) override;
    [[nodiscard]] QString PageLine(PageCode code) const override;

    [[nodiscard]] Lottery::KujiType GetKujiType() override;
    [[nodiscard]] QString NotShownLine() const override;
    [[nodiscard]] QString CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t mark) const override;
    [[nodiscard]] int32_t ClickedPosition(int32_t /*lastPosition*/) const override { return 0; }
    bool AfterSendData() override;

    // The steps' parts, protected so that tests can walk them one by one.
    bool TotoMenu() override;
    [[nodiscard]] QStringList LogoutLinks() const override;
    bool KaisaikaiKujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi);
    [[nodiscard]] int32_t GetSelectKaisaikai();
    // The lottery of a purchase table, told by its first bold cell that names one.
    [[nodiscard]] std::optional<LotteryNames::Kind> GetTableKujiType(const HtmlElement& table);
    bool BuyLinkClick(const HtmlElement& table);
    // The toto purchase button of the bank's menu pages.
    bool TotoBuyClick();
    [[nodiscard]] PageCode GetUrlPosition();
    // The round in a tab's text from start (1-based): four characters when the fourth is a digit,
    // else three.
    [[nodiscard]] static QString GetKaisaikaiNumber(const QString& text, int32_t start);
    [[nodiscard]] static QString GetKujiName(int32_t lngKujiType, int32_t lngKumi);

    // The old system's login is told by the page title; no Linux system is one, so the login is
    // told by the balance-inquiry link.
    bool m_OldOs = false;

private:
    Addresses m_Addresses;
};
