/*
 * Reads and changes a loaded page through documents, elements and collections, and checks values,
 * positions and error numbers against one fake page. SetUp opens that page before each test and
 * keeps its document, in which ById then looks elements up. Errors are compared by number through
 * NumberRaisedBy, which gives 0 when nothing was raised. Handles belong to the document they came
 * from, so a test that navigates has to fetch the new document from the window.
 */
#include "BrowserTestFixture.h"

#include "HtmlDocument.h"
#include "RaisedError.h"
#include "RuntimeError.h"

#include <QJsonArray>
#include <functional>

class HtmlDocumentTest : public BrowserTestFixture {
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on an empty
        // page.
        ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
        page = window->Document();
    }

    // An unknown id gives an empty handle and no error; the error comes when a property of that
    // handle is read.
    [[nodiscard]] HtmlElement ById(const char* id) const { return page.getElementById(QString::fromLatin1(id)); }

    // Empty until SetUp fills it, and not renewed by a later Open.
    HtmlDocument page;
};

struct PropertyCase {
    const char* element;
    // Filled with a pointer to a getter such as &HtmlElement::id, which std::function calls on the
    // element it is given.
    std::function<QString(const HtmlElement&)> read;
    QString expected;
};

TEST_F(HtmlDocumentTest, ElementPropertiesReadAsTheOldBrowserGaveThem)
{
    // Addresses differ by property: href and src come back resolved against the page, while
    // background stays as the page wrote it. Tag names are lower case, innerHTML keeps its outer
    // spaces, and a missing background reads as an empty string.
    const std::vector<PropertyCase> cases{
        {"spaced", &HtmlElement::innerHTML, QStringLiteral("  Trimmed Text  ")},
        {"spaced", &HtmlElement::id, QStringLiteral("spaced")},
        {"spaced", &HtmlElement::tagName, QStringLiteral("a")},
        {"spaced", &HtmlElement::href, site.Url(QStringLiteral("/finders.html#"))},
        {"upper", &HtmlElement::outerHTML,
         QStringLiteral("<a id=\"upper\" href=\"#\" onclick=\"return hit(this)\">UPPER</a>")},
        {"upper", &HtmlElement::outerText, QStringLiteral("UPPER")},
        {"cell", &HtmlElement::innerText, QStringLiteral("第123回")},
        {"cell", &HtmlElement::background, QStringLiteral("img/parts_table07_select.gif")},
        {"plain", &HtmlElement::background, QString()},
        {"logo", &HtmlElement::src, site.Url(QStringLiteral("/img/logo.gif"))},
        {"box-ticked", &HtmlElement::type, QStringLiteral("checkbox")},
        {"box-ticked", &HtmlElement::name, QStringLiteral("Ticked")},
        {"text-field", &HtmlElement::value, QStringLiteral("メモ")},
        {"radio-yes", &HtmlElement::value, QStringLiteral("Yes")},
        {"inputs", &HtmlElement::className, QString()},
    };
    for (const PropertyCase& entry : cases)
        EXPECT_EQ(entry.read(ById(entry.element)), entry.expected) << entry.element;
}

TEST_F(HtmlDocumentTest, SourceIndexIsThePositionInDocumentAll)
{
    // html, head, meta, title, script, body, h1, p, then the first link.
    EXPECT_EQ(ById("first-next").sourceIndex(), 8);
    // Positions count from 0 over all elements in document order. The second link directly follows
    // the first, so nothing is nested in the first one.
    EXPECT_EQ(page.links().item(0).sourceIndex(), 8);
    EXPECT_EQ(page.links().item(1).sourceIndex(), 9);
    // html 0, head 1, meta 2, title 3 and script 4 put body at 5.
    EXPECT_EQ(page.body().sourceIndex(), 5);
}

TEST_F(HtmlDocumentTest, StatusReadsAndSetsTheTickWithoutAClick)
{
    const HtmlElement ticked = ById("box-ticked");
    const HtmlElement unticked = ById("box-unticked");
    EXPECT_TRUE(ticked.status());
    EXPECT_FALSE(unticked.status());
    unticked.setStatus(true);
    ticked.setStatus(false);
    EXPECT_TRUE(unticked.status());
    EXPECT_FALSE(ticked.status());
    // The box was ticked from code just above, so this click takes the tick away again. 0 means
    // that the click raised no error.
    EXPECT_EQ(NumberRaisedBy([&] { unticked.click(); }), 0);
    EXPECT_FALSE(unticked.status());
    // Only the click ran the page's handler.
    EXPECT_EQ(unticked.outerHTML().count(QStringLiteral("data-clicks=\"1\"")), 1);
    // This box was only set from code, so its handler has left no mark.
    EXPECT_EQ(ticked.outerHTML().count(QStringLiteral("data-clicks")), 0);
}

TEST_F(HtmlDocumentTest, FindersByTagNameIdAndParent)
{
    EXPECT_EQ(page.links().length(), 5);
    EXPECT_EQ(page.getElementsByTagName(QStringLiteral("input")).length(), 10);
    // Ten again, as on the whole page: every input lies inside this element, and the search from
    // an element covers all its descendants.
    EXPECT_EQ(ById("inputs").getElementsByTagName(QStringLiteral("input")).length(), 10);
    EXPECT_EQ(page.getElementsByName(QStringLiteral("point")).length(), 2);
    EXPECT_EQ(page.getElementsByName(QStringLiteral("Point")).item(0).id(), QStringLiteral("radio-yes"));
    EXPECT_TRUE(ById("missing").IsEmpty());
    EXPECT_EQ(ById("first-next").parentElement().tagName(), QStringLiteral("p"));
    // The parent of body is html. Above that stands the document, which is no element, so the
    // handle is empty.
    EXPECT_TRUE(page.body().parentElement().parentElement().IsEmpty());
    EXPECT_EQ(page.head().tagName(), QStringLiteral("head"));
    EXPECT_EQ(page.title(), QStringLiteral("Finders"));
    EXPECT_EQ(page.url(), site.Url(QStringLiteral("/finders.html")));

    // Walks the collection by its iterator, which must give the same five links that length()
    // reports.
    int32_t walked = 0;
    for (const HtmlElement& link : page.links())
        walked += link.tagName() == QLatin1String("a") ? 1 : 0;
    EXPECT_EQ(walked, 5);
}

TEST_F(HtmlDocumentTest, MissingMembersEmptyHandlesAndBadPositionsRaiseErrors)
{
    // 438 is raised where the element exists but has no such property: body has no href, a link
    // has no value.
    EXPECT_EQ(NumberRaisedBy([&] { (void)page.body().href(); }), 438);
    EXPECT_EQ(NumberRaisedBy([&] { (void)ById("not-input").value(); }), 438);
    EXPECT_EQ(NumberRaisedBy([&] { (void)page.links().item(0).value(); }), 438);
    EXPECT_EQ(NumberRaisedBy([&] { (void)ById("not-input").status(); }), 438);
    // The lookup itself succeeds with an empty handle; reading from it raises the error, just as a
    // default document does below.
    EXPECT_EQ(NumberRaisedBy([&] { (void)ById("missing").id(); }), RuntimeError::ObjectVariableNotSet);
    EXPECT_EQ(NumberRaisedBy([&] { (void)HtmlDocument().links(); }), RuntimeError::ObjectVariableNotSet);
    // Five links have the positions 0 to 4, so 5 is the first one past the end.
    EXPECT_EQ(NumberRaisedBy([&] { (void)page.links().item(5); }), RuntimeError::SubscriptOutOfRange);
}

TEST_F(HtmlDocumentTest, ValuesTravelAsArgumentsNeverAsScript)
{
    // Pasted between the quotes of a script call, this text would close the string and set the
    // title. Passed as an argument, it is just a name that nothing on the page has.
    const QString hostile = QStringLiteral("x'); document.title = 'changed'; ('");
    EXPECT_TRUE(page.getElementById(hostile).IsEmpty());
    EXPECT_EQ(page.getElementsByName(hostile).length(), 0);
    EXPECT_EQ(page.getElementsByTagName(hostile).length(), 0);
    EXPECT_EQ(page.title(), QStringLiteral("Finders"));
}

TEST_F(HtmlDocumentTest, PageTimerRunsTheFunctionLaterWithItsArguments)
{
    const ElementCollection links = page.links();
    EXPECT_EQ(links.item(2).innerText(), QStringLiteral("UPPER"));
    // The array's values become the parameters id and text, and the quotes in 'changed' arrive as
    // plain characters. One second leaves room for the read that must still see the old text.
    page.Script().SetTimeout(QStringLiteral("function (id, text) { document.getElementById(id).textContent = text; }"),
                             QJsonArray{QStringLiteral("upper"), QStringLiteral("'changed'")}, 1000);
    // Not yet: the function runs only after the call has returned and the time has passed.
    EXPECT_EQ(links.item(2).innerText(), QStringLiteral("UPPER"));
    // A batch read before the change must not hide it once the program lets events run.
    EXPECT_TRUE(WaitFor([&] { return links.item(2).innerText() == QLatin1String("'changed'"); }));
}

TEST_F(HtmlDocumentTest, HandlesOfTheOldDocumentFailCleanlyAfterANavigation)
{
    const HtmlElement link = ById("first-next");
    const ElementCollection links = page.links();
    // The collection is used once before the navigation, so item 1 below must fail even though
    // values were already read from it.
    EXPECT_EQ(links.item(0).innerText(), QStringLiteral("次へ"));
    ASSERT_TRUE(Open(QStringLiteral("/target.html")));

    // AutomationError tells a handle whose document is gone from one that was empty from the
    // start, which raises ObjectVariableNotSet.
    EXPECT_EQ(NumberRaisedBy([&] { (void)link.id(); }), RuntimeError::AutomationError);
    EXPECT_EQ(NumberRaisedBy([&] { (void)links.item(1).innerText(); }), RuntimeError::AutomationError);
    EXPECT_EQ(NumberRaisedBy([&] { (void)page.title(); }), RuntimeError::AutomationError);
    EXPECT_EQ(NumberRaisedBy([&] { link.click(); }), RuntimeError::AutomationError);
    // The new document reads as usual.
    EXPECT_EQ(window->Document().body().id(), QStringLiteral("target-body"));
}
