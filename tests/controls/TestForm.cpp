/*
 * Builds and shows the window; the picture box is its Qt child and is deleted with it.
 */
#include "TestForm.h"

#include <QTest>

TestForm::TestForm()
    : m_window(std::make_unique<QWidget>())
    , m_container(new PictureBox(m_window.get()))
{
    m_window->resize(400, 320);
    m_container->setGeometry(10, 10, 360, 280);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("the test window was not exposed");
    m_window->activateWindow();
    // Unlike a missing exposure, a failed activation does not stop the run.
    QTest::qWaitForWindowActive(m_window.get());
}
