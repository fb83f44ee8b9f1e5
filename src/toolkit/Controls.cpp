/*
 * Looks for a control name in a window and makes up names for new controls.
 */
#include "Controls.h"

#include "Runtime.h"

bool Controls::Contains(const QWidget* window, const QString& name)
{
    if (window->objectName().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    // The search is recursive, so controls nested in containers count too.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (const QWidget* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Controls::UniqueName()
{
    // Nothing here tests whether the name is free; Add does that and raises on a clash.
    return QStringLiteral("UserControl") + QString::number(Runtime::RandomUpTo(999999));
}
