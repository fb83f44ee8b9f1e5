#include "InputStateKeeper.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

void InputStateKeeper::OnTestStart(const ::testing::TestInfo& /*test*/)
{
    m_cursor = QCursor::pos();
}

void InputStateKeeper::OnTestEnd(const ::testing::TestInfo& /*test*/)
{
    // Qt takes the modifiers and buttons from every input event it is given, so one release of each
    // held button and key, on a widget of our own that nothing watches, lets go of them all.
    QWidget receiver;
    for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton }) {
        if (QTestPrivate::qtestMouseButtons.testFlag(button))
            QTest::mouseRelease(&receiver, button, Qt::NoModifier, QPoint(0, 0));
    }
    if (QGuiApplication::keyboardModifiers() != Qt::NoModifier)
        QTest::keyRelease(&receiver, Qt::Key_Control, Qt::NoModifier);
    QCursor::setPos(m_cursor);
    QCoreApplication::processEvents();
}
