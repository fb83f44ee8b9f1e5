/*
 * Keeps named values for each widget in one process-wide map, and drops a widget's values when the
 * widget is destroyed.
 */
#include "WindowProperties.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace {
using Table = QHash<const QWidget*, QHash<QByteArray, quintptr>>;

Table& Properties()
{
    static Table table;
    return table;
}
}

quintptr WindowProperties::Get(const QWidget* window, const QByteArray& name)
{
    const auto entry = Properties().constFind(window);
    if (entry == Properties().cend())
        return 0;
    return entry->value(name, 0);
}

void WindowProperties::Set(QWidget* window, const QByteArray& name, quintptr value)
{
    Table& table = Properties();
    // Connects once per widget: Remove leaves an emptied inner table in place, so a later Set
    // finds it and adds no second connection. The handler uses the pointer just as a key, since
    // the widget part is gone by then.
    if (!table.contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { Properties().remove(window); });
    table[window].insert(name, value);
}

quintptr WindowProperties::Remove(QWidget* window, const QByteArray& name)
{
    const auto entry = Properties().find(window);
    if (entry == Properties().end())
        return 0;
    return entry->take(name);
}

qsizetype WindowProperties::Count(const QWidget* window)
{
    const auto entry = Properties().constFind(window);
    return entry == Properties().cend() ? 0 : entry->size();
}
