#pragma once

#include <QByteArray>
#include <QtGlobal>

class QWidget;

// Named values attached to a window, as the platform keeps them per window handle:
// a side table keyed by widget whose entries go with the widget.
class WindowProperties {
public:
    // 0 for a missing property.
    [[nodiscard]] static quintptr Get(const QWidget* window, const QByteArray& name);
    static void Set(QWidget* window, const QByteArray& name, quintptr value);
    // Gives the value that was removed, 0 when there was none.
    static quintptr Remove(QWidget* window, const QByteArray& name);
    [[nodiscard]] static qsizetype Count(const QWidget* window);
};
