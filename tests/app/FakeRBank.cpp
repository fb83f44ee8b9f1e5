/*
 * Records the bank's own steps as text; a true argument reads as 1, false as 0.
 */
#include "FakeRBank.h"

bool FakeRBank::Logout()
{
    return Call(QStringLiteral("Logout"));
}

bool FakeRBank::PointRadioButtonClick(bool blnValue)
{
    return Call(QStringLiteral("PointRadioButtonClick %1").arg(blnValue));
}

bool FakeRBank::ActionClick()
{
    return Call(QStringLiteral("ActionClick"));
}
