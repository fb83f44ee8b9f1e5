#pragma once

#include "clsJNB.h"

// The Japan Net Bank driver with its inner steps and fields reachable, so a test can walk them one by one.
class JNBProbe : public clsJNB {
public:
    using clsJNB::clsJNB;

    using clsJNB::CheckBoxName;
    using clsJNB::CommandButtonCheck;
    using clsJNB::DocumentCompleteWait;
    using clsJNB::GetJavascriptArgs;
    using clsJNB::GetKujiName;
    using clsJNB::GetKujiType;
    using clsJNB::GetLinkId;
    using clsJNB::GetStepText;
    using clsJNB::Ie;
    using clsJNB::LoginDone;
    using clsJNB::LoginWaiting;
    using clsJNB::RoundPrefix;
    using clsJNB::ScriptArgs;
    using clsJNB::TitleStep;
    using clsJNB::TotoMenu;

    // Forgets the last tracked page, as a step does before the click that loads the next one.
    void ForgetPage() { m_PagePosition = PageNone; }
};
