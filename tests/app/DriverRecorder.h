#pragma once

#include "CheckData.h"
#include "SiteDriver.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// What a site driver under test keeps of the window's calls: it records each step the window calls,
// answers with a scripted result, and runs a scripted action in the middle of the call, where a real
// driver lets pages load.
class DriverRecorder {
public:
    virtual ~DriverRecorder() = default;

    // The next call runs this in its middle, once.
    std::function<void()> During;
    // Every call runs this in its middle, after During, with the call's text: the pages a site shows.
    std::function<void(const QString& call)> Pages;
    // What every step returns.
    bool Result = true;
    QStringList Calls;
    Lottery::CheckData LastSent;
    int32_t LastLeft = 0;

    // The page tracker's and the browser's events, as the real driver raises them.
    virtual void RaisePage(PageCode code) = 0;
    virtual void RaiseQuit() = 0;

protected:
    bool Call(const QString& call);
};
