/*
 * Records the final press with its type as a number, as in "ActionClick 0".
 */
#include "FakeRtoto.h"

bool FakeRtoto::ActionClick(uint8_t bytType)
{
    return Call(QStringLiteral("ActionClick %1").arg(bytType));
}
