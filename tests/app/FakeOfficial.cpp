#include "FakeOfficial.h"

#include <utility>

FakeOfficial::FakeOfficial()
    : clsOfficial(basQuilmoSettings::Addresses{})
{
}

bool FakeOfficial::Call(const QString& call)
{
    Calls.push_back(call);
    if (auto during = std::exchange(During, {}))
        during();
    if (Pages)
        Pages(call);
    return Result;
}

bool FakeOfficial::Login(int32_t lngLeft, bool blnNewIe)
{
    LastLeft = lngLeft;
    return Call(QStringLiteral("Login %1").arg(blnNewIe));
}

bool FakeOfficial::LoginClick()
{
    return Call(QStringLiteral("LoginClick"));
}

bool FakeOfficial::YoyakuMenu()
{
    return Call(QStringLiteral("YoyakuMenu"));
}

bool FakeOfficial::KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    return Call(QStringLiteral("KujiSelect %1 %2 %3").arg(lngKaisaikai).arg(lngKujiType).arg(lngKumi));
}

bool FakeOfficial::SendData(const Lottery::CheckData& blnCheck, int32_t lngPage)
{
    LastSent = blnCheck;
    return Call(QStringLiteral("SendData %1").arg(lngPage));
}

bool FakeOfficial::ActionClick(uint8_t bytOfficialType)
{
    return Call(QStringLiteral("ActionClick %1").arg(bytOfficialType));
}

void FakeOfficial::RaisePage(PageCode code)
{
    emit ChangeURL(code);
}

void FakeOfficial::RaiseQuit()
{
    emit Quit();
}
