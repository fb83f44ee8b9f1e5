#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <memory>

class DocumentContext;

// The elements of one collection, held in the page as one array object. A property read of one
// item fetches that property of every item at once; the batch answers later reads while the
// program has neither let events run nor acted on the page, and for a short while at most.
class ElementSnapshot {
public:
    ElementSnapshot(std::shared_ptr<DocumentContext> context, QString arrayObjectId, int32_t length);

    [[nodiscard]] const std::shared_ptr<DocumentContext>& Context() const { return m_context; }
    [[nodiscard]] const QString& ObjectId() const { return m_objectId; }
    [[nodiscard]] int32_t Length() const { return m_length; }

    // The property of the item; raises 438 when the item lacks it.
    [[nodiscard]] QJsonValue Property(int32_t index, const QString& name);

private:
    struct Batch {
        quint64 generation = 0;
        uint32_t takenAt = 0;
        QJsonArray values;
    };

    std::shared_ptr<DocumentContext> m_context;
    QString m_objectId;
    int32_t m_length;
    QHash<QString, Batch> m_batches;
};
