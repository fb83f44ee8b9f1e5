/*
 * Keeps the one process-wide options value, which is read and replaced by copy, and works out the
 * profile folder when none is set.
 */
#include "BrowserOptions.h"

#include "App.h"

namespace {

BrowserOptions& ProcessDefault()
{
    static BrowserOptions options;
    return options;
}

}

QString BrowserOptions::ProfileFolder() const
{
    if (!profileFolder.isEmpty())
        return profileFolder;
    return App::Path() + QStringLiteral("/SysData/Browser");
}

BrowserOptions BrowserOptions::Default()
{
    return ProcessDefault();
}

void BrowserOptions::SetDefault(const BrowserOptions& options)
{
    ProcessDefault() = options;
}
