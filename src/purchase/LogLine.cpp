/*
 * Composes message texts and appends finished lines to a list widget.
 */
#include "LogLine.h"

#include <QListWidget>

namespace LogLine {

QString Stamped(const QString& text, const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss ")) + text;
}

QString Hint(const QString& text)
{
    // As long as "HH:mm:ss ", so hints start at the stamped text's character position.
    return QString(9, u' ') + text;
}

void Add(QListWidget* list, const QString& line)
{
    if (list == nullptr)
        return;
    list->addItem(line);
    list->setCurrentRow(list->count() - 1);
}

}
