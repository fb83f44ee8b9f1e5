/*
 * Hands the driver default-built addresses and records the site's own steps, with the button type
 * in the text.
 */
#include "FakeOfficial.h"

FakeOfficial::FakeOfficial()
    : RecordingDriver(basQuilmoSettings::Addresses{})
{
}

bool FakeOfficial::YoyakuMenu()
{
    return Call(QStringLiteral("YoyakuMenu"));
}

bool FakeOfficial::ActionClick(uint8_t bytOfficialType)
{
    return Call(QStringLiteral("ActionClick %1").arg(bytOfficialType));
}
