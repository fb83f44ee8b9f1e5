#pragma once

#include "Controls.h"

#include <functional>

// Adds controls to a window under fresh "UserControl" names: a taken name is tried again with a new one
// as often as needed; after any other failure the step is tried once more, and from then on every failure,
// a taken name included, goes to the caller.
class UniqueControlAdder {
public:
    using NameSource = std::function<QString()>;

    explicit UniqueControlAdder(QWidget* window, NameSource names = &Controls::UniqueName)
        : m_window(window)
        , m_names(std::move(names))
    {
    }

    template <class Control, class... Args>
    Control* Add(QWidget* container, const Args&... args)
    {
        for (;;) {
            try {
                return Controls::Add<Control>(m_window, m_names(), container, args...);
            } catch (const RuntimeError& error) {
                if (!m_handling)
                    throw;
                if (error.Number() != RuntimeError::NameTaken)
                    m_handling = false;
            }
        }
    }

private:
    QWidget* m_window;
    NameSource m_names;
    bool m_handling = true;
};
