#include "clsBigIcon.h"

#include <QApplication>
#include <QIcon>

void clsBigIcon::Initialize(QWidget* hWnd, const QPixmap& Image32, const QPixmap& Image16)
{
    for (QWidget* owner = hWnd->parentWidget(); owner; owner = owner->parentWidget())
        m_hWndTop = owner;

    const QIcon large(Image32);
    if (m_hWndTop)
        m_hWndTop->setWindowIcon(large);
    QApplication::setWindowIcon(large);

    // One icon holding both pictures: the window system takes the size it shows.
    QIcon both(Image32);
    both.addPixmap(Image16);
    hWnd->setWindowIcon(both);
}
