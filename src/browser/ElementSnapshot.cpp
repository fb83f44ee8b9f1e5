/*
 * Reads element properties in batches, one batch for each property name. Property() answers from
 * the batch while the page generation, its age and its size still fit; otherwise it fetches the
 * property for the whole array and then picks out the one item.
 */
#include "ElementSnapshot.h"

#include "Browser.h"
#include "DocumentContext.h"
#include "PageAgent.h"
#include "Runtime.h"
#include "RuntimeError.h"

#include <QJsonDocument>

namespace {

// Beyond this age a batch is read again even when nothing else said the page changed,
// so a loop that only sleeps between reads still sees the page move on.
constexpr uint32_t BatchLifeMs = 50;

}

ElementSnapshot::ElementSnapshot(std::shared_ptr<DocumentContext> context, QString arrayObjectId, int32_t length)
    : m_context(std::move(context))
    , m_objectId(std::move(arrayObjectId))
    , m_length(length)
{
}

QJsonValue ElementSnapshot::Property(int32_t index, const QString& name)
{
    if (index < 0 || index >= m_length)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    const quint64 generation = m_context->Owner().PageGeneration();
    Batch& batch = m_batches[name];
    // The size test catches a first read, whose batch is still empty, and an earlier reply that
    // could not be parsed.
    if (batch.generation != generation || Runtime::TickCount() - batch.takenAt > BatchLifeMs || batch.values.size() != m_length) {
        const QJsonObject result = m_context->Call(m_objectId, PageAgent::ElementFunction(),
                                                   {-1, QStringLiteral("all"), name, QJsonValue::Null},
                                                   DocumentContext::Reply::Value);
        batch.values = QJsonDocument::fromJson(DocumentContext::ValueOf(result).toString().toUtf8()).array();
        // This is the generation from before the call, so a change during the call makes the next
        // read fetch again.
        batch.generation = generation;
        batch.takenAt = Runtime::TickCount();
    }
    const QJsonValue item = batch.values.at(index);
    // Values come wrapped in a list, so [438] is the value 438 while a bare 438 is an error.
    if (item.isArray())
        return item.toArray().at(0);
    if (item.toInt() == 438)
        throw RuntimeError(RuntimeError::NotSupported, {}, QStringLiteral("Browser"));
    throw RuntimeError(RuntimeError::AutomationError, QStringLiteral("The element cannot be read"),
                       QStringLiteral("Browser"));
}
