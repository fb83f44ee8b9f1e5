#pragma once

#include "SiteProbe.h"
#include "clsJNB.h"

// The Japan Net Bank driver with its inner steps and fields reachable, so a test can walk them one by one.
class JNBProbe : public SiteProbe<clsJNB> {
public:
    using SiteProbe::SiteProbe;

    using clsJNB::CommandButtonCheck;
    using clsJNB::GetJavascriptArgs;
    using clsJNB::GetKujiName;
    using clsJNB::GetLinkId;
    using clsJNB::GetStepText;
    using clsJNB::LoginDone;
    using clsJNB::LoginWaiting;
    using clsJNB::RoundPrefix;
    using clsJNB::ScriptArgs;
    using clsJNB::TitleStep;
    using clsJNB::TotoMenu;
};
