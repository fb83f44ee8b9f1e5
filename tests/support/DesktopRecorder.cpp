#include "DesktopRecorder.h"

#include <QDesktopServices>

namespace {
const char* const Schemes[] = {"file", "https", "mailto"};
}

DesktopRecorder::DesktopRecorder()
{
    for (const char* scheme : Schemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
}

DesktopRecorder::~DesktopRecorder()
{
    for (const char* scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}
