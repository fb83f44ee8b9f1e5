#pragma once

#include "DriverRecorder.h"

#include <utility>

// A site's driver without a browser: the steps every site shares are recorded; a site's own steps are
// added by its fake.
template <typename Driver>
class RecordingDriver : public Driver, public DriverRecorder {
public:
    template <typename... Args>
    explicit RecordingDriver(Args&&... args)
        : Driver(std::forward<Args>(args)...)
    {
    }

    // Whether the driver writes its detailed lines.
    using Driver::Detailed;

    bool Login(int32_t lngLeft, bool blnNewIe) override
    {
        LastLeft = lngLeft;
        return Call(QStringLiteral("Login %1").arg(blnNewIe));
    }
    bool LoginClick() override { return Call(QStringLiteral("LoginClick")); }
    bool KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi) override
    {
        return Call(QStringLiteral("KujiSelect %1 %2 %3").arg(lngKaisaikai).arg(lngKujiType).arg(lngKumi));
    }
    bool SendData(const Lottery::CheckData& blnCheck, int32_t lngPage) override
    {
        LastSent = blnCheck;
        return Call(QStringLiteral("SendData %1").arg(lngPage));
    }

    // As the page tracker does: the page's code first, then the event.
    void RaisePage(PageCode code) override
    {
        this->m_PagePosition = code;
        emit this->ChangeURL(code);
    }
    void RaiseQuit() override { emit this->Quit(); }
};
