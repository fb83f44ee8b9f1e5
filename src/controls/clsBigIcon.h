#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// Gives a window its large and small icon from two pictures. The large one also goes to the window's
// top-level owner and to the application, which stands in for the hidden owner of every form.
class clsBigIcon {
public:
    void Initialize(QWidget* hWnd, const QPixmap& Image32, const QPixmap& Image16);

private:
    QPointer<QWidget> m_hWndTop;
};
