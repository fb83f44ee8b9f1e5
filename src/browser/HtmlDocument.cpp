/*
 * Puts questions about a document to the page agent and wraps the answers. Each query goes through
 * Ask(), whose remote object then becomes a collection in ListOf(), an element in ElementOf() or a
 * plain text through ValueOf(). ListOf() and ElementOf() also serve the queries made on single
 * elements.
 */
#include "HtmlDocument.h"

#include "DocumentContext.h"
#include "ElementSnapshot.h"
#include "PageAgent.h"
#include "RuntimeError.h"

namespace {

// The page agent hands a list back as an array object described as "Array(n)".
int32_t ArrayLength(const QJsonObject& remoteObject)
{
    const QString description = remoteObject.value(QStringLiteral("description")).toString();
    const qsizetype open = description.indexOf(QLatin1Char('('));
    bool numeric = false;
    // For "Array(12)" the bracket is at 5 and the size is 9, so 9 - 5 - 2 = 2 characters are taken
    // from position 6, giving 12.
    const int32_t length = description.mid(open + 1, description.size() - open - 2).toInt(&numeric);
    // The bracket is tested as well, because without one the cut starts at 0 and could still give
    // a number.
    if (open < 0 || !numeric)
        throw RuntimeError(RuntimeError::AutomationError, QStringLiteral("Unexpected list from the page"),
                           QStringLiteral("Browser"));
    return length;
}

}

ElementCollection ListOf(const std::shared_ptr<DocumentContext>& context, const QJsonObject& remoteObject)
{
    return ElementCollection(std::make_shared<ElementSnapshot>(
        context, remoteObject.value(QStringLiteral("objectId")).toString(), ArrayLength(remoteObject)));
}

HtmlElement ElementOf(const std::shared_ptr<DocumentContext>& context, const QJsonObject& remoteObject)
{
    // A lookup that finds nothing returns null, which becomes an empty handle rather than an
    // error.
    if (remoteObject.value(QStringLiteral("subtype")).toString() == QLatin1String("null")
        || !remoteObject.contains(QStringLiteral("objectId")))
        return {};
    return HtmlElement(context, remoteObject.value(QStringLiteral("objectId")).toString());
}

HtmlDocument::HtmlDocument(std::shared_ptr<DocumentContext> context)
    : m_context(std::move(context))
{
}

QJsonObject HtmlDocument::Ask(const char* operation, const QString& argument) const
{
    if (!m_context)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    // The empty object id makes the function run in the document's context instead of on an
    // object.
    return m_context->Call({}, PageAgent::DocumentFunction(), {QLatin1String(operation), argument});
}

ElementCollection HtmlDocument::links() const
{
    return ListOf(m_context, Ask("links"));
}

ElementCollection HtmlDocument::getElementsByTagName(const QString& tag) const
{
    return ListOf(m_context, Ask("tag", tag));
}

ElementCollection HtmlDocument::getElementsByName(const QString& name) const
{
    return ListOf(m_context, Ask("name", name));
}

HtmlElement HtmlDocument::getElementById(const QString& id) const
{
    return ElementOf(m_context, Ask("id", id));
}

HtmlElement HtmlDocument::body() const
{
    return ElementOf(m_context, Ask("body"));
}

HtmlElement HtmlDocument::head() const
{
    return ElementOf(m_context, Ask("head"));
}

QString HtmlDocument::title() const
{
    // Texts carry their value inside the remote object, so the default reply kind is enough here.
    return DocumentContext::ValueOf(Ask("title")).toString();
}

QString HtmlDocument::url() const
{
    return DocumentContext::ValueOf(Ask("url")).toString();
}

PageScript HtmlDocument::Script() const
{
    if (!m_context)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    return PageScript(m_context);
}
