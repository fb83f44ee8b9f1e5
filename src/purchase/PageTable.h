#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// The code a driver gives each page of its site that it tracks; 0 means not recognised.
// Each site has its own set; the main window maps them to its steps.
using PageCode = int32_t;

// One page a site names: the text it is told by (its heading; empty for a page told otherwise),
// its code and the line the tracker logs when it arrives (empty for none). Each driver keeps its
// pages in one table of these, so a page's heading, code and line cannot drift apart.
struct NamedPage {
    const char16_t* heading;
    PageCode code;
    const char16_t* line;
};

// Lookups in a site's table of pages, whatever else its rows hold beside the code and the line.
namespace PageTable {

// The row of the first page the test picks, in the table's order; null for none.
template <typename Page, std::size_t N, typename Test>
[[nodiscard]] const Page* Find(const std::array<Page, N>& pages, Test&& test)
{
    const auto found = std::find_if(pages.begin(), pages.end(), test);
    return found == pages.end() ? nullptr : &*found;
}

// The code of the first page named by the heading, compared exactly; 0 for none. An empty
// heading names no page.
template <std::size_t N>
[[nodiscard]] PageCode CodeOf(const std::array<NamedPage, N>& pages, QStringView heading)
{
    const NamedPage* page = Find(pages, [&](const NamedPage& named) {
        const QStringView text(named.heading);
        return !text.isEmpty() && text == heading;
    });
    return page ? page->code : 0;
}

// The line of the code's page; empty for a code without a line.
template <typename Page, std::size_t N>
[[nodiscard]] QString LineOf(const std::array<Page, N>& pages, PageCode code)
{
    const Page* page = Find(pages, [code](const Page& named) { return named.code == code; });
    return page ? QString::fromUtf16(page->line) : QString();
}

}
