#pragma once

#include "DocumentContext.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <memory>

class ElementCollection;
class ElementSnapshot;

// One element of a page: a remote object of the page's document, valid while that document
// stays. Every member reads or acts on the live element and raises a RuntimeError when the
// element lacks the member (error 438), when the handle is empty (error 91), or when its
// document has gone or the browser fails (error 440).
//
// The properties the old browser had and Chromium lacks are answered the old way:
// sourceIndex is the position in document.all, status the ticked state, background the
// attribute, outerText the element's text.
class HtmlElement {
public:
    HtmlElement() = default;
    // Internal to the layer: an element held on its own, or the index-th item of a collection.
    HtmlElement(std::shared_ptr<DocumentContext> context, QString objectId);
    HtmlElement(std::shared_ptr<ElementSnapshot> snapshot, int32_t index);

    // True for the empty result of getElementById.
    [[nodiscard]] bool IsEmpty() const { return !m_context; }

    [[nodiscard]] QString innerText() const;
    [[nodiscard]] QString innerHTML() const;
    [[nodiscard]] QString outerHTML() const;
    [[nodiscard]] QString outerText() const;
    [[nodiscard]] QString className() const;
    [[nodiscard]] QString id() const;
    [[nodiscard]] QString title() const;
    // The lower-case tag name ("input", "a", ...).
    [[nodiscard]] QString tagName() const;
    [[nodiscard]] int32_t sourceIndex() const;
    // The parent element; empty at the root.
    [[nodiscard]] HtmlElement parentElement() const;
    [[nodiscard]] ElementCollection getElementsByTagName(const QString& tag) const;

    // Acts as a user's click and runs the page's own handlers. Returns when the click has run,
    // or as soon as it opens a message box (which then waits for the program).
    void click() const;

    // Link address and image address, both absolute.
    [[nodiscard]] QString href() const;
    [[nodiscard]] QString src() const;
    // The table cell's background attribute, empty when the cell has none.
    [[nodiscard]] QString background() const;

    // Input elements.
    [[nodiscard]] QString type() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString value() const;
    [[nodiscard]] bool disabled() const;
    // The ticked state; setting it ticks or clears the box without a click.
    [[nodiscard]] bool status() const;
    void setStatus(bool ticked) const;

    // Internal to the layer.
    [[nodiscard]] const std::shared_ptr<DocumentContext>& Context() const { return m_context; }
    [[nodiscard]] const QString& ObjectId() const { return m_objectId; }
    [[nodiscard]] int32_t Index() const { return m_index; }

private:
    // Runs an operation of the page agent on the element.
    QJsonObject Act(const char* operation, const QJsonValue& name = QJsonValue::Null,
                    const QJsonValue& value = QJsonValue::Null,
                    DocumentContext::Reply reply = DocumentContext::Reply::Object) const;
    [[nodiscard]] QJsonValue Read(const char* property) const;
    [[nodiscard]] QString Text(const char* property) const;

    std::shared_ptr<DocumentContext> m_context;
    std::shared_ptr<ElementSnapshot> m_snapshot;
    // The element's own remote object, or the collection's array when m_index >= 0.
    QString m_objectId;
    int32_t m_index = -1;
};
