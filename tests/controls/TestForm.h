#pragma once

#include "PictureBox.h"

#include <QWidget>
#include <memory>

// A shown window with one picture box in it, as the owners of the grids have.
class TestForm {
public:
    TestForm();

    [[nodiscard]] QWidget& Window() { return *m_window; }
    [[nodiscard]] PictureBox& Container() { return *m_container; }

private:
    std::unique_ptr<QWidget> m_window;
    PictureBox* m_container;
};
