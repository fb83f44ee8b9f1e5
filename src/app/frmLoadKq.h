/*
 * Declares a splash window whose constructor does all the building; the child pointers own
 * nothing, since Qt's parent chain deletes the widgets.
 */
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// The splash window shown while the program starts.
class frmLoadKq : public QWidget {
    Q_OBJECT
public:
    frmLoadKq();

    [[nodiscard]] QLabel* lblCopyright() const { return m_lblCopyright; }

private:
    void Form_Load();

    QFrame* m_picBase = nullptr;
    QLabel* m_imgOstrivane = nullptr;
    QLabel* m_imgRing = nullptr;
    QLabel* m_imgIcon = nullptr;
    QLabel* m_imgApp = nullptr;
    QFrame* m_Line1 = nullptr;
    QLabel* m_lblCopyright = nullptr;
};
