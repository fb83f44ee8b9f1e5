/*
 * Runs the driver's link, button, input, radio and check box finders against a fake page in
 * headless Chromium. A finder's result alone doesn't tell which element it hit, so the page's own
 * list of clicked ids is compared too. Most cases are rows of a table that Check plays one after
 * another. The last two tests cover a driver that attaches to an open page and a click that leads
 * to another page.
 */
#include "ClsIETest.h"

#include <functional>

namespace {

struct FinderCase {
    const char* name;
    std::function<bool(clsIE&)> find;
    // What the finder returns. True with an empty clicked list means that the element was found
    // but needed no click.
    bool found;
    // The ids clicked, in order, separated by blanks.
    const char* clicked;
};

}

class ClsIEFinderTest : public ClsIETest {
protected:
    void Check(const std::vector<FinderCase>& cases)
    {
        for (const FinderCase& entry : cases) {
            // Opening the page anew empties its list of clicks and resets its boxes, so a case
            // doesn't depend on those before it. A failed open ends the whole table, as the later
            // rows would have no page.
            ASSERT_TRUE(Open(QStringLiteral("/finders.html"))) << entry.name;
            EXPECT_EQ(entry.find(ie), entry.found) << entry.name;
            EXPECT_EQ(Clicked(), QString::fromUtf8(entry.clicked)) << entry.name;
        }
    }
};

TEST_F(ClsIEFinderTest, LinkFindersMatchTrimmedTextExactlyInTheirOrder)
{
    // Position 9 holds a link and position 7 does not, so the number can't be counting links
    // alone.
    Check({
        {"first of two", [](clsIE& ie) { return ie.LinkClick(QStringLiteral("次へ")); }, true, "first-next"},
        {"last of two", [](clsIE& ie) { return ie.LinkClick_Rev(QStringLiteral("次へ")); }, true, "second-next"},
        {"surrounding spaces", [](clsIE& ie) { return ie.LinkClick(QStringLiteral("Trimmed Text")); }, true, "spaced"},
        {"letter case", [](clsIE& ie) { return ie.LinkClick(QStringLiteral("upper")); }, false, ""},
        {"no such text", [](clsIE& ie) { return ie.LinkClick_Rev(QStringLiteral("ありません")); }, false, ""},
        {"by position", [](clsIE& ie) { return ie.LinkIdClick(9); }, true, "spaced"},
        {"no such position", [](clsIE& ie) { return ie.LinkIdClick(7); }, false, ""},
    });
}

TEST_F(ClsIEFinderTest, ButtonFindersMatchTrimmedValuesAndNeverAnEmptyCaption)
{
    Check({
        {"first of two", [](clsIE& ie) { return ie.CommandButtonClick(QStringLiteral("確認")); }, true, "first-confirm"},
        {"last of two", [](clsIE& ie) { return ie.CommandButtonClick_Rev(QStringLiteral("確認")); }, true, "last-confirm"},
        {"letter case", [](clsIE& ie) { return ie.CommandButtonClick(QStringLiteral("Confirm")); }, false, ""},
        {"empty caption", [](clsIE& ie) { return ie.CommandButtonClick(QString()); }, false, ""},
        {"empty caption backwards", [](clsIE& ie) { return ie.CommandButtonClick_Rev(QString()); }, false, ""},
        {"by position", [](clsIE& ie) {
             // The position is read from the live document, so this case holds when elements are
             // added to the page above the button.
             return ie.CommandButtonIdClick(ie.document().getElementById(QStringLiteral("lower-confirm")).sourceIndex());
         }, true, "lower-confirm"},
        {"input by id", [](clsIE& ie) { return ie.InputClick(QStringLiteral("radio-off")); }, true, "radio-off"},
        {"id of another element", [](clsIE& ie) { return ie.InputClick(QStringLiteral("not-input")); }, false, ""},
        {"missing id", [](clsIE& ie) { return ie.InputClick(QStringLiteral("missing")); }, false, ""},
    });
}

TEST_F(ClsIEFinderTest, RadioAndCheckBoxFindersLowerOnlyThePageAttributes)
{
    // Names and values from the page are lowered before the comparison, but the caller's are not,
    // so callers must pass lower case: "Point" finds nothing where "point" does. For check boxes
    // the flag is the wanted state, and a box already in that state is left unclicked with true
    // returned.
    Check({
        {"true value", [](clsIE& ie) { return ie.RadioButtonClick(QStringLiteral("point"), true, QStringLiteral("yes"), QStringLiteral("no")); }, true, "radio-yes"},
        {"false value", [](clsIE& ie) { return ie.RadioButtonClick(QStringLiteral("point"), false, QStringLiteral("yes"), QStringLiteral("no")); }, true, "radio-no"},
        {"upper-case name", [](clsIE& ie) { return ie.RadioButtonClick(QStringLiteral("Point"), true, QStringLiteral("yes"), QStringLiteral("no")); }, false, ""},
        {"upper-case value", [](clsIE& ie) { return ie.RadioButtonClick(QStringLiteral("point"), true, QStringLiteral("Yes"), QStringLiteral("no")); }, false, ""},
        {"ticked box kept", [](clsIE& ie) { return ie.CheckBoxClick(QStringLiteral("ticked"), true); }, true, ""},
        {"ticked box cleared", [](clsIE& ie) { return ie.CheckBoxClick(QStringLiteral("ticked"), false); }, true, "box-ticked"},
        {"unticked box kept", [](clsIE& ie) { return ie.CheckBoxClick(QStringLiteral("unticked"), false); }, true, ""},
        {"unticked box ticked", [](clsIE& ie) { return ie.CheckBoxClick(QStringLiteral("unticked"), true); }, true, "box-unticked"},
        {"missing box", [](clsIE& ie) { return ie.CheckBoxClick(QStringLiteral("missing"), true); }, false, ""},
    });
}

TEST_F(ClsIEFinderTest, InputFindersNeedACompletedDocumentAfterBinding)
{
    ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
    // A second driver takes over the window that the fixture's driver opened. The page had
    // finished loading before, so this driver gets no completion event for it.
    clsIE attached;
    ASSERT_TRUE(attached.InitializeSearch(site.Url(QStringLiteral("/finders.html"))));
    // No document has completed since the bind: the input finders have nothing to search.
    EXPECT_FALSE(attached.CommandButtonClick(QStringLiteral("確認")));
    EXPECT_FALSE(attached.InputClick(QStringLiteral("text-field")));
    // The links are read from the live document.
    EXPECT_TRUE(attached.LinkClick(QStringLiteral("次へ")));
    // Read through the fixture's driver, which shows that both drivers work on the same page and
    // that the two failed finders clicked nothing.
    EXPECT_EQ(Clicked(), QStringLiteral("first-next"));
}

TEST_F(ClsIEFinderTest, LinkClickLoadsThePageBeforeItReturns)
{
    ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
    // The delay makes an early return visible: without a wait inside LinkClick, the title and body
    // would still be those of the old page.
    site.Delay(QStringLiteral("/target.html"), std::chrono::milliseconds(300));
    EXPECT_TRUE(ie.LinkClick(QStringLiteral("目的のページ")));
    // 4 is the ready state of a completely loaded document.
    EXPECT_EQ(ie.ReadyState(), 4);
    EXPECT_EQ(ie.GetTitle(), QStringLiteral("目的のページ"));
    EXPECT_EQ(ie.document().body().id(), QStringLiteral("target-body"));
}
