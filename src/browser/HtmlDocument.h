#pragma once

#include "ElementCollection.h"
#include "HtmlElement.h"
#include "PageScript.h"

#include <QJsonObject>
#include <QString>
#include <memory>

class DocumentContext;

// A frame's page document. Handles taken from it live in one object group of the browser that
// is released when the last handle goes or when the document itself goes (the frame loads a
// new page); after that every call on them raises a RuntimeError (error 440).
class HtmlDocument {
public:
    HtmlDocument() = default;
    explicit HtmlDocument(std::shared_ptr<DocumentContext> context);

    [[nodiscard]] bool IsEmpty() const { return !m_context; }

    // The document's links (a and area elements with an address), in document order.
    [[nodiscard]] ElementCollection links() const;
    [[nodiscard]] ElementCollection getElementsByTagName(const QString& tag) const;
    [[nodiscard]] ElementCollection getElementsByName(const QString& name) const;
    // The element with the id; empty when there is none.
    [[nodiscard]] HtmlElement getElementById(const QString& id) const;
    [[nodiscard]] HtmlElement body() const;
    [[nodiscard]] HtmlElement head() const;
    [[nodiscard]] QString title() const;
    // The document's address.
    [[nodiscard]] QString url() const;
    // The page's window, whose timer runs work later.
    [[nodiscard]] PageScript Script() const;

    [[nodiscard]] const std::shared_ptr<DocumentContext>& Context() const { return m_context; }

private:
    // Runs an operation of the page agent on the document.
    [[nodiscard]] QJsonObject Ask(const char* operation, const QString& argument = {}) const;

    std::shared_ptr<DocumentContext> m_context;
};

// Internal to the layer: the handles for a list or an element the page agent returned.
[[nodiscard]] ElementCollection ListOf(const std::shared_ptr<DocumentContext>& context, const QJsonObject& remoteObject);
[[nodiscard]] HtmlElement ElementOf(const std::shared_ptr<DocumentContext>& context, const QJsonObject& remoteObject);
