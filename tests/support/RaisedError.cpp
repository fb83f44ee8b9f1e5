/*
 * Runs the work and returns a caught RuntimeError's number; other exceptions pass through.
 */
#include "RaisedError.h"

#include "RuntimeError.h"

int32_t NumberRaisedBy(const std::function<void()>& work)
{
    try {
        work();
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}
