#pragma once

#include "BankDriver.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// The driver of Japan Net Bank's toto pages. The user logs in by hand in the browser window,
// typing the one-time password there. The driver tells the bank's pages by their h1 headings, by
// the current step of the page's step bar or by the title; it sees the login happen and reports
// the bank's one-time-password errors; it walks to the bank's toto page through the page's script
// links, finds the link of a round and lottery by the arguments of its script call, ticks one
// sheet and presses the form's confirm or next button, then the bank's "確定" and "申し込み"
// buttons. It logs out through the bank's logout links.
class clsJNB : public BankDriver {
    Q_OBJECT
public:
    // Page codes of the bank's toto pages.
    enum JNBPageCode : PageCode {
        PageNone = 0,
        PageLogin = 1,
        PageKujiList = 11,
        PageInput = 12,
        PageConfirm = 13,
        PageIntention = 14,
        PageComplete = 15,
        PageHistory = 21,
        PageDetails = 22,
        // A single-entry page whose step bar shows another step or none.
        PageSingleOther = 100,
    };

    // The bank's fixed addresses; tests point them at a fake bank.
    struct Addresses {
        static constexpr QStringView LoginPage = u"https://login.japannetbank.co.jp/login_L.html";
        static constexpr QStringView LoginSite = u"https://login.japannetbank.co.jp/";

        // Opened by a new window.
        QString loginPage = LoginPage.toString();
        // Looked for among the open windows in attach mode; its origin is the bank's, and only pages
        // there are the bank's.
        QString loginSite = LoginSite.toString();
    };

    explicit clsJNB(QObject* parent = nullptr);
    explicit clsJNB(const Addresses& addresses, QObject* parent = nullptr);

    // Presses the login page's "ログイン" button; no line.
    bool LoginClick() override;
    // Ends a login wait still running, walks to the bank's toto page and, for a round other than 0,
    // opens the single-entry page of the round, lottery and group.
    bool KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi) override;
    // Presses "確定" on the purchase confirmation and "申し込み" on the intention confirmation;
    // True only when the page that follows is the next one of the purchase.
    virtual bool ActionClick();
    // Logs the bank's one-time-password error when the page shows one.
    void JNBErrMsgCheck();

protected:
    [[nodiscard]] QString LoginAddress() const override { return m_LoginPage; }
    [[nodiscard]] QStringList AttachAddresses() const override { return { m_LoginSite }; }

    [[nodiscard]] QStringList OwnAddresses() const override { return { m_Origin }; }
    [[nodiscard]] PageCode PageCodeFor(const QString& URL) override;
    [[nodiscard]] QString PageLine(PageCode code) const override;

    [[nodiscard]] Lottery::KujiType GetKujiType() override;
    [[nodiscard]] QString CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t mark) const override;
    [[nodiscard]] int32_t ClickedPosition(int32_t lastPosition) const override { return lastPosition; }
    bool SetSingleCheck(Lottery::KujiType kujiType, const Lottery::CheckData& blnCheck) override;
    bool AfterSendData() override;

    // The three arguments of a link's script call.
    struct ScriptArgs {
        int32_t first = 0;
        int32_t second = 0;
        int32_t third = 0;
    };

    // The steps' parts, protected so that tests can walk them one by one.
    bool TotoMenu() override;
    [[nodiscard]] QStringList LogoutLinks() const override;
    bool KujiLinkIdClick(int32_t lngID, int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi);
    [[nodiscard]] int32_t GetLinkId(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi);
    [[nodiscard]] int32_t GetLinkIdLoop(int32_t lngKaisaikai, int32_t first, int32_t code);
    bool CommandButtonCheck(const QString& caption);
    [[nodiscard]] QString GetStepText();
    [[nodiscard]] QString GetTitleStepText();
    [[nodiscard]] PageCode GetUrlPosition();
    [[nodiscard]] static std::optional<ScriptArgs> GetJavascriptArgs(const QString& address);
    // The step a GOAL page's title names, empty when it names none.
    [[nodiscard]] static QString TitleStep(const QString& title);
    // "第" + the round with at least four digits + "回": round 123 gives 第0123回, -1 gives 第-0001回.
    [[nodiscard]] static QString RoundPrefix(int32_t lngKaisaikai);
    [[nodiscard]] static QString GetKujiName(int32_t lngKujiType, int32_t lngKumi);

private:
    QString m_LoginPage;
    QString m_LoginSite;
    // The bank's origin, taken from the login site.
    QString m_Origin;
    // The lottery of the sheet just ticked, which chooses the form's next button.
    Lottery::KujiType m_TickedKind = Lottery::KujiNone;
};
