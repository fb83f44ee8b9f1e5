#include "HungPage.h"

#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "HtmlDocument.h"
#include "PageScript.h"

bool HangPage(const HtmlDocument& page, const FakeSiteServer& site)
{
    const QString mark = QStringLiteral("/hang-begins");
    const int before = site.Hits(mark);
    // The request is synchronous, so the site has it before the loop begins.
    page.Script().SetTimeout(QStringLiteral("function(mark) { const request = new XMLHttpRequest(); request.open('GET', mark, false);"
                                            " request.send(); for (;;) {} }"),
                             { mark }, 300);
    return WaitFor([&] { return site.Hits(mark) > before; });
}
