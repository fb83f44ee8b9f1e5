#pragma once

#include <cstdint>

class QListWidget;

// The list box is a QListWidget; this holds only what the list box does differently.
namespace ListBox {

// Selects the line and scrolls it into view, visible or not; -1 selects nothing.
// Any other index outside the list raises "Invalid property value".
void SetListIndex(QListWidget& list, int32_t index);

}
