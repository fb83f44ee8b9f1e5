/*
 * Records the bank's own steps by name and returns the scripted result.
 */
#include "FakeJNB.h"

bool FakeJNB::Logout()
{
    return Call(QStringLiteral("Logout"));
}

bool FakeJNB::ActionClick()
{
    return Call(QStringLiteral("ActionClick"));
}
