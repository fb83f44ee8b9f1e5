#pragma once

#include "SiteDriver.h"

#include <QStringList>
#include <cstdint>

// The driver of the Rakuten toto store. The store needs no login before the purchase: the driver
// opens or finds the store, walks to the single purchase page, chooses the round, the lottery and
// the single entry form, ticks one sheet and presses the payment button; after the member login
// of the store's login service, where the store asks for it, it chooses the payment (Rakuten Bank
// account or Rakuten card) and confirms the purchase.
class clsRtoto : public SiteDriver {
    Q_OBJECT
public:
    // Page codes of the store and of its member login.
    enum RtotoPageCode : PageCode {
        PageNone = 0,
        PageLogin = 1,
        PageTop = 10,
        PageToto = 11,
        PageKujiSelect = 12,
        PageYosoInput = 13,
        PagePayment = 14,
        PageConfirm = 15,
        PageComplete = 16,
        PageHistory = 21,
        PageHistoryDetail = 22,
        PageBigSelect = 31,
        PageSchedule = 32,
        PageTotoOther = 41,
    };
    // How the purchase is paid: what ActionClick chooses on the payment-method page.
    enum RtotoPayType : uint8_t { PayRakutenBank = 0, PayRakutenCard = 1 };

    // The store's and the member login's origins (scheme and host, no "/" after).
    struct Addresses {
        static constexpr const char16_t* StoreOrigin = u"https://toto.rakuten.co.jp";
        static constexpr const char16_t* MemberLoginOrigin = u"https://grp01.id.rakuten.co.jp";

        QString store = QString::fromUtf16(StoreOrigin);
        QString memberLogin = QString::fromUtf16(MemberLoginOrigin);
    };

    explicit clsRtoto(QObject* parent = nullptr);
    explicit clsRtoto(Addresses addresses, QObject* parent = nullptr);

    // Presses the store's login button on the member-login page; True when the payment-method
    // page followed.
    bool LoginClick() override;
    // Round 0 stops on the single purchase page without choosing anything.
    bool KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi) override;
    // On the payment-method page chooses the payment, on the confirmation page buys; True only
    // when the page that follows is the confirmation or the purchase-complete page.
    virtual bool ActionClick(uint8_t bytType);

protected:
    [[nodiscard]] QString LoginAddress() const override { return m_TopUrl; }
    [[nodiscard]] QStringList AttachAddresses() const override { return { m_TopUrl }; }
    [[nodiscard]] QString AttachHint() const override;
    bool WaitForLogin() override;
    bool AfterLogin(bool newWindow) override;

    // Only the store's and its member login's own pages: never another site, never an advertiser's frame.
    [[nodiscard]] QStringList OwnAddresses() const override { return { m_Origin, m_LoginOrigin }; }
    [[nodiscard]] PageCode PageCodeFor(const QString& URL) override;
    [[nodiscard]] QString PageLine(PageCode code) const override;

    [[nodiscard]] Lottery::KujiType GetKujiType() override;
    [[nodiscard]] QString NotShownLine() const override;
    bool SetSingleCheck(Lottery::KujiType kujiType, const Lottery::CheckData& blnCheck) override;
    [[nodiscard]] QString CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t mark) const override;
    [[nodiscard]] BoxMatch CheckBoxMatch() const override { return BoxMatch::NameAndMark; }
    [[nodiscard]] int32_t ClickedPosition(int32_t /*lastPosition*/) const override { return 0; }
    bool AfterSendData() override;

    // The steps' parts, protected so that tests can walk them one by one.
    bool TotoMenu();
    bool KaisaikaiKujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi);
    [[nodiscard]] int32_t GetSelectKaisaikai();
    [[nodiscard]] static QString GetKaisaikaiNumber(const QString& text, int32_t start);
    bool GetFormKujiType(const HtmlElement& form, Lottery::KujiType& kujiType, Lottery::Kumi& kumi);
    bool YosoLinkClick(const HtmlElement& form);
    bool GetGameCode(QStringList& codes, bool goal);
    [[nodiscard]] PageCode GetUrlPosition();
    [[nodiscard]] static QString GetKujiName(int32_t lngKujiType, int32_t lngKumi);
    [[nodiscard]] static QString GetPayName(uint8_t bytType);
    bool PayClick(uint8_t bytType);
    bool TitleClick(const QString& text);

private:
    // Runs a click that should bring a page, with PagePosition cleared for the wait that follows;
    // when nothing was clicked the code of the page still shown comes back.
    template <typename Click>
    bool ClickForPage(Click&& click);
    // Clicks for the next page and waits for it; when nothing was clicked, logs what is missing.
    // Unlike the frame's PageClickWait, the page shown then keeps its code.
    template <typename Click>
    bool ClickForPageWait(Click&& click, const QString& missing);

    QString m_Origin;
    QString m_TopUrl;
    QString m_TotoUrl;
    QString m_ScheduleUrl;
    QString m_LoginOrigin;
    QString m_LoginPages;
    // The game code of every position of the form shown, read before its boxes are ticked.
    QStringList m_GameCodes;
};
