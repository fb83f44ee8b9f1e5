/*
 * Stores the call's text, runs the scripted actions, then returns the scripted result.
 */
#include "DriverRecorder.h"

#include <utility>

bool DriverRecorder::Call(const QString& call)
{
    Calls.push_back(call);
    // During is emptied before it runs, so a call made from inside it does not start it again.
    if (auto during = std::exchange(During, {}))
        during();
    if (Pages)
        Pages(call);
    return Result;
}
