#pragma once

#include <QApplication>
#include <QWidget>

// The shown top-level window of that class; none when no such window is shown.
template <class Form>
Form* ShownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form*>(widget); form && form->isVisible())
            return form;
    }
    return nullptr;
}
