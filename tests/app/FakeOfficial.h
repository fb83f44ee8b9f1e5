#pragma once

#include "clsOfficial.h"

#include <QStringList>
#include <functional>

// An official driver without a browser: it records each step the window calls, answers with a scripted
// result, and runs a scripted action in the middle of the call, where a real driver lets pages load.
class FakeOfficial : public clsOfficial {
    Q_OBJECT
public:
    FakeOfficial();

    // The next call runs this in its middle, once.
    std::function<void()> During;
    // Every call runs this in its middle, after During, with the call's text: the pages a store shows.
    std::function<void(const QString& call)> Pages;
    // What every step returns.
    bool Result = true;
    QStringList Calls;
    Lottery::CheckData LastSent;
    int32_t LastLeft = 0;

    // Whether the driver writes its detailed lines.
    using SiteDriver::Detailed;

    bool Login(int32_t lngLeft, bool blnNewIe) override;
    bool LoginClick() override;
    bool YoyakuMenu() override;
    bool KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi) override;
    bool SendData(const Lottery::CheckData& blnCheck, int32_t lngPage) override;
    bool ActionClick(uint8_t bytOfficialType) override;

    // The page tracker's and the browser's events, as the real driver raises them.
    void RaisePage(PageCode code);
    void RaiseQuit();

private:
    bool Call(const QString& call);
};
