#pragma once

#include "SiteDriver.h"
#include "basQuilmoSettings.h"

#include <cstdint>

// The driver of the official lottery store. The user logs in by hand in the browser window; the
// driver recognises every page of the official site and store, walks from the member menu to the
// single-entry sheet of a round and lottery, ticks one sheet, and puts it into the purchase cart
// or reserves it, confirming the page's message box. It also keeps the main window's auto-run flag.
class clsOfficial : public SiteDriver {
    Q_OBJECT
public:
    // Page codes of the official site and store.
    enum OfficialPageCode : PageCode {
        PageNone = 0,
        PageLogin = 1,
        PageLogout = 2,
        PageMemberMenu = 10,
        PageKujiSelect = 20,
        PageKujiMulti = 21,
        PageKujiSingle = 22,
        PageCart = 30,
        PageReserved = 31,
        PageInquiry = 40,
        PageSiteMap = 50,
        PageProcessing = 98,
        PageSystemError = 99,
        PageTop = 100,
    };
    // What ActionClick presses.
    enum OfficialType : uint8_t { OfficialCart = 0, OfficialReserve = 1 };

    // Copies the store's addresses from the settings loaded at start-up.
    explicit clsOfficial(QObject* parent = nullptr);
    clsOfficial(const basQuilmoSettings::Addresses& addresses, QObject* parent = nullptr);

    [[nodiscard]] bool Autorun() const { return m_Autorun; }
    // Stores the flag and raises ChangeAutorun.
    void Autorun(bool blnValue);

    // Clicks the page's "Club toto ログイン" link.
    bool LoginClick() override;
    // Opens the reservation and saved-prediction inquiry from the member menu.
    virtual bool YoyakuMenu();
    // Round 0 stops on the purchase page without choosing anything.
    bool KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi) override;
    using SiteDriver::AddMessage;
    // Presses the cart (0) or reservation (1) link, confirms the page's message box and waits for
    // the result page; True only when the cart (cart) or reservation-complete page (reservation) came.
    virtual bool ActionClick(uint8_t bytOfficialType);

    // Set the auto-run flag (ChangeAutorun) and log the matching line.
    void AutoRunStart();
    void AutoRunCancel();
    void AutoRunStop();
    void AutoRunEnd();

signals:
    void ChangeAutorun(bool& blnValue);

protected:
    [[nodiscard]] QString LoginAddress() const override { return m_LoginUrl; }
    [[nodiscard]] QStringList AttachAddresses() const override;
    [[nodiscard]] QStringList OwnAddresses() const override;
    void BeforeOpen() override;
    bool BeforeLoginWait() override;
    [[nodiscard]] LoginState LoginTest() override;

    [[nodiscard]] Screening ScreenDocument(const QString& URL) override;
    [[nodiscard]] PageCode PageCodeFor(const QString& URL) override;
    [[nodiscard]] QString PageLine(PageCode code) const override;
    void PageTracked(PageCode code) override;
    [[nodiscard]] bool PageArrived() const override { return m_PageChanged; }

    [[nodiscard]] Lottery::KujiType GetKujiType() override;
    [[nodiscard]] QString CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t mark) const override;
    [[nodiscard]] int32_t ClickedPosition(int32_t lastPosition) const override { return lastPosition; }

    // The steps' parts, protected so that tests can walk them one by one.
    void ClearPageChanged() { m_PageChanged = false; }
    bool PageReadyWait();
    bool TotoMenu();
    bool MemberMenu();
    bool NormalPurchaseClick();
    bool ContinueYosoClick();
    bool KaisaikaiSelect(int32_t lngKaisaikai);
    bool CommoditySelect(int32_t commodityId);
    bool SingleSelect();
    bool LinkElementByIdClick(const QString& id);
    [[nodiscard]] int32_t GetKujiSingleLinkId();
    [[nodiscard]] int32_t GetKaisaikai();
    [[nodiscard]] int32_t GetKujiId();
    [[nodiscard]] PageCode GetUrlPosition();
    [[nodiscard]] static int32_t GetKaisaikaiFromText(const QString& text);
    [[nodiscard]] static QString GetKujiName(int32_t commodityId);

private:
    void SetAutorunLogged(bool blnValue, const QString& line);
    void ScheduleClick(const HtmlElement& element);

    QString m_TopUrl;
    QString m_LoginUrl;
    QString m_MenuUrl;
    QString m_BaseUrl1;
    QString m_BaseUrl2;
    QString m_Filter1;
    QString m_Filter2;
    bool m_PageChanged = false;
    bool m_Autorun = false;
    bool m_ActionWaiting = false;
};
