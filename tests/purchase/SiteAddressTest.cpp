#include "SiteAddress.h"
#include "TestCaseName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include <string>

namespace {

struct Case {
    const char* address;
    const char* filter;
    bool belongs;
};

class SiteAddressTest : public ::testing::TestWithParam<Case> {};

TEST_P(SiteAddressTest, BelongsOnlyWhenTheAddressBeginsWithTheSite)
{
    const Case& c = GetParam();
    EXPECT_EQ(SiteAddress::BelongsTo(QString::fromUtf8(c.address), QString::fromUtf8(c.filter)), c.belongs)
        << c.address << " / " << c.filter;
}

INSTANTIATE_TEST_SUITE_P(Table, SiteAddressTest, ::testing::Values(
    // The store itself, at its root, with a path, a port, a query or a fragment.
    Case { "https://store.toto-dream.com", "https://store.toto-dream.com", true },
    Case { "https://store.toto-dream.com/dcs/a.form", "https://store.toto-dream.com", true },
    Case { "https://store.toto-dream.com:443/dcs/", "https://store.toto-dream.com", true },
    Case { "https://store.toto-dream.com:8443", "https://store.toto-dream.com", true },
    Case { "https://store.toto-dream.com:8443?x=1", "https://store.toto-dream.com", true },
    Case { "https://store.toto-dream.com?x=1", "https://store.toto-dream.com", true },
    Case { "https://store.toto-dream.com#top", "https://store.toto-dream.com", true },
    // A host that merely starts with the store's host.
    Case { "https://store.toto-dream.com.example.net/dcs/", "https://store.toto-dream.com", false },
    Case { "https://store.toto-dream.community/", "https://store.toto-dream.com", false },
    Case { "http://127.0.0.1:80801/", "http://127.0.0.1:8080", false },
    Case { "http://127.0.0.1.localhost/toto/", "http://127.0.0.1", false },
    Case { "http://127.0.0.1.localhost:5438/toto/", "http://127.0.0.1", false },
    Case { "http://127.0.0.1:54381/toto/", "http://127.0.0.1:5438", false },
    Case { "http://127.0.0.1:5438/toto/", "http://127.0.0.1:5438", true },
    Case { "http://127.0.0.1:5438/toto/", "http://127.0.0.1", true },
    // A foreign host behind a user name and password that start like the store's origin and port.
    Case { "https://store.toto-dream.com:pw@evil.example/", "https://store.toto-dream.com", false },
    Case { "https://store.toto-dream.com:443@evil.example/", "https://store.toto-dream.com", false },
    Case { "https://store.toto-dream.com@evil.example/", "https://store.toto-dream.com", false },
    Case { "https://store.toto-dream.com:/dcs/", "https://store.toto-dream.com", false },
    // A foreign page carrying the store's address in its path or query.
    Case { "https://evil.example/https://store.toto-dream.com/dcs/", "https://store.toto-dream.com", false },
    Case { "https://evil.example/?next=https://store.toto-dream.com", "https://store.toto-dream.com", false },
    // Letter case counts, so does the scheme.
    Case { "https://STORE.toto-dream.com/", "https://store.toto-dream.com", false },
    Case { "http://store.toto-dream.com/", "https://store.toto-dream.com", false },
    // A filter with a path is a plain beginning.
    Case { "https://store.toto-dream.com/dcs/subos/x", "https://store.toto-dream.com/dcs/", true },
    Case { "https://store.toto-dream.com/dcsx", "https://store.toto-dream.com/dcs", true },
    Case { "https://store.toto-dream.com/img/", "https://store.toto-dream.com/dcs/", false },
    // Empty addresses and filters, as an unreadable settings file leaves them, match nothing.
    Case { "https://store.toto-dream.com/", "", false },
    Case { "", "https://store.toto-dream.com", false },
    Case { "", "", false }),
    [](const ::testing::TestParamInfo<Case>& info) {
        // The index keeps apart cases whose texts differ only in punctuation.
        return TestCaseName(std::to_string(info.index) + " " + info.param.address + " in " + info.param.filter
                            + (info.param.belongs ? " belongs" : " foreign"));
    });

struct PageCase {
    const char* name;
    const char* address;
    const char* page;
    bool same;
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

class SiteAddressPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(SiteAddressPageTest, IsThePageItselfWithOrWithoutATrailingSlash)
{
    const PageCase& c = GetParam();
    EXPECT_EQ(SiteAddress::IsPage(QString::fromUtf8(c.address), QString::fromUtf8(c.page)), c.same) << c.address << " / " << c.page;
}

INSTANTIATE_TEST_SUITE_P(Table, SiteAddressPageTest, ::testing::Values(
    PageCase { "the_same_address", "https://www.toto-dream.com/", "https://www.toto-dream.com/", true },
    PageCase { "the_page_without_its_slash", "https://www.toto-dream.com/", "https://www.toto-dream.com", true },
    PageCase { "the_link_without_the_slash", "https://store.example/top", "https://store.example/top/", true },
    PageCase { "letter_case_aside", "https://WWW.toto-dream.com/", "https://www.toto-dream.com/", true },
    // Every other link of the store holds the top page's address.
    PageCase { "a_page_below_it", "https://www.toto-dream.com/dcs/member.html", "https://www.toto-dream.com/", false },
    PageCase { "a_text_size_link", "https://www.toto-dream.com/?fontsize=large", "https://www.toto-dream.com/", false },
    PageCase { "a_fragment", "https://www.toto-dream.com/#main", "https://www.toto-dream.com/", false },
    PageCase { "two_slashes", "https://www.toto-dream.com//", "https://www.toto-dream.com", false },
    PageCase { "a_longer_host", "https://www.toto-dream.com.example/", "https://www.toto-dream.com/", false },
    PageCase { "no_page_set", "https://www.toto-dream.com/", "", false },
    PageCase { "no_address", "", "https://www.toto-dream.com/", false }),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}
