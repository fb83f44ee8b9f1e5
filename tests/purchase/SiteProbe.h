#pragma once

// A site driver with the frame's members reachable that every site's tests and figures use, shared
// so each site's probe adds only its own steps.
template <typename Driver>
class SiteProbe : public Driver {
public:
    using Driver::Driver;

    using Driver::CheckBoxName;
    using Driver::ClickedPosition;
    using Driver::DocumentCompleteWait;
    using Driver::GetKujiType;
    using Driver::Ie;
    using Driver::SetSingleCheck;

    // Forgets the page shown, as a step does before the click that loads the next one.
    void ClearPagePosition() { this->m_PagePosition = 0; }
};
