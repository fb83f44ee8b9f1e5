/*
 * Reads and acts on one page element, held either by its own remote object or as an index into a
 * collection's array. Read() sends collection items to the shared snapshot and asks the page
 * directly for the others; Text() turns the result into a string for the text properties. Actions
 * go through Act() to the live element, and those that alter the page also tell the Browser.
 */
#include "HtmlElement.h"

#include "Browser.h"
#include "DocumentContext.h"
#include "ElementCollection.h"
#include "ElementSnapshot.h"
#include "HtmlDocument.h"
#include "PageAgent.h"
#include "RuntimeError.h"

HtmlElement::HtmlElement(std::shared_ptr<DocumentContext> context, QString objectId)
    : m_context(std::move(context))
    , m_objectId(std::move(objectId))
{
}

// Members are set in the order the class declares them: the context is read from the parameter
// before it is moved away, and the object id from the member afterwards.
HtmlElement::HtmlElement(std::shared_ptr<ElementSnapshot> snapshot, int32_t index)
    : m_context(snapshot->Context())
    , m_snapshot(std::move(snapshot))
    , m_objectId(m_snapshot->ObjectId())
    , m_index(index)
{
}

QJsonObject HtmlElement::Act(const char* operation, const QJsonValue& name, const QJsonValue& value,
                             DocumentContext::Reply reply) const
{
    if (!m_context)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    // The index is -1 for an element held on its own, which tells the page function to use "this"
    // itself instead of an array item.
    return m_context->Call(m_objectId, PageAgent::ElementFunction(),
                           {m_index, QLatin1String(operation), name, value}, reply);
}

QJsonValue HtmlElement::Read(const char* property) const
{
    if (m_snapshot)
        return m_snapshot->Property(m_index, QLatin1String(property));
    return DocumentContext::ValueOf(Act("get", QLatin1String(property)));
}

QString HtmlElement::Text(const char* property) const
{
    // Some properties are not texts in every element: a number 3 becomes "3", a Boolean "true" or
    // "false", and null an empty text.
    const QJsonValue value = Read(property);
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

QString HtmlElement::innerText() const { return Text("innerText"); }
QString HtmlElement::innerHTML() const { return Text("innerHTML"); }
QString HtmlElement::outerHTML() const { return Text("outerHTML"); }
QString HtmlElement::outerText() const { return Text("outerText"); }
QString HtmlElement::className() const { return Text("className"); }
QString HtmlElement::id() const { return Text("id"); }
QString HtmlElement::title() const { return Text("title"); }
QString HtmlElement::tagName() const { return Text("tagName"); }
QString HtmlElement::href() const { return Text("href"); }
QString HtmlElement::src() const { return Text("src"); }
QString HtmlElement::background() const { return Text("background"); }
QString HtmlElement::type() const { return Text("type"); }
QString HtmlElement::name() const { return Text("name"); }
QString HtmlElement::value() const { return Text("value"); }

int32_t HtmlElement::sourceIndex() const
{
    return Read("sourceIndex").toInt();
}

bool HtmlElement::disabled() const
{
    return Read("disabled").toBool();
}

bool HtmlElement::status() const
{
    return Read("status").toBool();
}

void HtmlElement::setStatus(bool ticked) const
{
    m_context->Owner().PageChanged();
    Act("status", QJsonValue::Null, ticked);
}

HtmlElement HtmlElement::parentElement() const
{
    return ElementOf(m_context, Act("parent"));
}

ElementCollection HtmlElement::getElementsByTagName(const QString& tag) const
{
    return ListOf(m_context, Act("tag", tag));
}

void HtmlElement::click() const
{
    m_context->Owner().PageChanged();
    // A message box opened by a click handler blocks the script until it is answered, so waiting
    // for the full reply would hold up the program that has to answer it.
    Act("click", QJsonValue::Null, QJsonValue::Null, DocumentContext::Reply::Posted);
    // The change is told again because the page's handlers ran during the call, after the first
    // notice.
    m_context->Owner().PageChanged();
}
