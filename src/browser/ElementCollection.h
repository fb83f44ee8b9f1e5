#pragma once

#include "HtmlElement.h"

#include <cstdint>
#include <memory>

class ElementSnapshot;

// The elements a document or element handed out (links, by tag, by name), in document order,
// taken as they stood when the collection was made.
//
// Reading one property of one item fetches that property of every item in one call, and
// later reads of it are answered from that batch until the program lets events run or acts
// on the page; a walk over a long list therefore costs a few calls, not one per item.
class ElementCollection {
public:
    ElementCollection() = default;
    explicit ElementCollection(std::shared_ptr<ElementSnapshot> snapshot);

    [[nodiscard]] int32_t length() const;
    // The item at a zero-based position; raises error 9 outside 0 .. length - 1.
    [[nodiscard]] HtmlElement item(int32_t index) const;

    class const_iterator {
    public:
        const_iterator(const ElementCollection* collection, int32_t index)
            : m_collection(collection), m_index(index) {}
        HtmlElement operator*() const { return m_collection->item(m_index); }
        const_iterator& operator++() { ++m_index; return *this; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        const ElementCollection* m_collection;
        int32_t m_index;
    };
    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, length()}; }

private:
    std::shared_ptr<ElementSnapshot> m_snapshot;
};
