/*
 * Hands out the items of a shared snapshot as elements; a default-made collection has no snapshot
 * and raises error 91, even for its length.
 */
#include "ElementCollection.h"

#include "ElementSnapshot.h"
#include "RuntimeError.h"

ElementCollection::ElementCollection(std::shared_ptr<ElementSnapshot> snapshot)
    : m_snapshot(std::move(snapshot))
{
}

int32_t ElementCollection::length() const
{
    if (!m_snapshot)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    return m_snapshot->Length();
}

HtmlElement ElementCollection::item(int32_t index) const
{
    if (index < 0 || index >= length())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    return HtmlElement(m_snapshot, index);
}
