#pragma once

#include "MainWindowFixture.h"
#include "QStringPrinter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>

// What one of the sites whose steps go on by themselves shows along a sheet's purchase, by its page codes.
struct SitePages {
    const char* name;
    int32_t site;
    // The single-entry page the round's walk ends on.
    PageCode entry;
    // The page a sent sheet leads to.
    PageCode sent;
    // The page the first press of the final buttons leads to.
    PageCode confirmed;
    // The purchase-complete page, which the second press leads to.
    PageCode complete;
    // The window's call of the final buttons.
    const char* action;
    // The guide after the last sheet.
    int32_t lastMarker;
    // A visitor's first sheet leads to the store's member login, step 1, before the purchase.
    bool memberLogin;

    friend void PrintTo(const SitePages& p, std::ostream* os) { *os << p.name; }
};

extern const SitePages RBankPages;
extern const SitePages JNBPages;
extern const SitePages RtotoPages;

// The main window on Rakuten Bank, Japan Net Bank or Rakuten toto, whose recording driver can show that
// site's pages for each call, as the real site does.
class SiteStepFixture : public MainWindowFixture, public ::testing::WithParamInterface<SitePages> {
protected:
    [[nodiscard]] const SitePages& Pages() const { return GetParam(); }
    [[nodiscard]] DriverRecorder& Site() const { return Recorder(Pages().site); }
    // The site chosen and logged in.
    void Start();
    // The site's box that lets steps go on by themselves.
    void AutoGuide(bool on) const;
    // The site's pages follow each call of its driver.
    void ShowSitePages();
    // Step 2 opens a toto file of that many entries, round 456.
    void Load(int entries);
    // Steps 3 and 4 by hand, and Rakuten toto's member login where the store asks for it: the selected
    // sheet is sent and its purchase can be pressed.
    void SendByHand();
    // The window's call of the final buttons, and the calls of one sheet's walk and send.
    [[nodiscard]] QString Action() const { return QString::fromLatin1(Pages().action); }
    [[nodiscard]] static QStringList SheetCalls(int sheet);
    // Whether the sheet list shows the sheet's row complete.
    [[nodiscard]] bool Complete(int row) const;

private:
    PageCode m_shown = 0;
    bool m_member = false;
};
