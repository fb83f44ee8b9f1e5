#include "ListBox.h"

#include "RuntimeError.h"

#include <QListWidget>

namespace ListBox {

void SetListIndex(QListWidget& list, int32_t index)
{
    if (index < -1 || index >= list.count())
        throw RuntimeError(RuntimeError::InvalidPropertyValue);
    if (index == -1) {
        list.setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    list.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    // The view scrolls to a new current line only while it is shown; the list box does so always.
    list.scrollToItem(list.item(index));
}

}
