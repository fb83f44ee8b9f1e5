#pragma once

#include <QString>

// The script the layer runs inside pages, in one place. Both functions are constant texts;
// everything they work on arrives as arguments of Runtime.callFunctionOn. Failures come back
// as errors whose message is the run-time error number ("438" member missing, "91" no object).
namespace PageAgent {

// Called in a document's script context with (operation, argument): "links", "tag" (tag name),
// "name" (name), "id" (id), "body", "head", "title", "url", "readyState".
[[nodiscard]] const QString& DocumentFunction();

// Called on an element, or on an array of elements with the item's index, with
// (index or -1, operation, name, value): "get" reads a property, "all" reads it of every item of
// the array (a JSON text of a list, each item [value] or an error number), "tag" lists elements by tag, "parent",
// "click", "status" sets the ticked state. The old browser's properties sourceIndex, status,
// background and outerText, and the lower-case tagName, are answered here.
[[nodiscard]] const QString& ElementFunction();

}
