#pragma once

#include "RuntimeError.h"

#include <QString>
#include <QWidget>

// A window's control collection: controls added at run time get a name unique in their window.
class Controls {
public:
    // A new control inside the container, hidden, at the container's top-left corner, named in the window;
    // error 727 when the window already has a control of that name.
    template <class Control, class... Args>
    static Control* Add(QWidget* window, const QString& name, QWidget* container, const Args&... args)
    {
        if (Contains(window, name))
            throw RuntimeError(RuntimeError::NameTaken, QStringLiteral("'%1' という名前のコントロールは既にあります。").arg(name));
        auto* control = new Control(args..., container);
        control->setObjectName(name);
        control->hide();
        return control;
    }

    // Control names compare without letter case.
    [[nodiscard]] static bool Contains(const QWidget* window, const QString& name);

    // "UserControl" followed by a random number from 0 to 999999.
    [[nodiscard]] static QString UniqueName();
};
