#pragma once

#include <QString>
#include <utility>

// The purchase drivers' error reporter: a trapped error is read and dropped without a box,
// and the trapping member returns its default so that the calling step writes its own line.
namespace SilentReport {

// Reads the error being handled and clears it; call only inside a catch block.
void ErrReport(const QString& operation);

// Runs the body; an error from it is reported under the operation's name and gives the fallback.
template <typename Result, typename Body>
Result Trapped(const QString& operation, Result fallback, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        ErrReport(operation);
        return fallback;
    }
}

}
