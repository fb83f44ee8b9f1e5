#include "frmLoadKq.h"

#include "App.h"
#include "Pictures.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

QLabel* PictureLabel(QWidget* parent, const QPixmap& picture, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setGeometry(left, top, picture.width(), picture.height());
    return label;
}

}

frmLoadKq::frmLoadKq()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(360, 180);
    m_picBase = new QFrame(this);
    m_picBase->setGeometry(rect());
    m_picBase->setFrameShape(QFrame::Box);
    m_picBase->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    m_imgRing = PictureLabel(m_picBase, Pictures::Ring(), 16, 20);
    m_imgIcon = PictureLabel(m_picBase, Pictures::AppIcon(32), 32, 36);
    m_imgApp = PictureLabel(m_picBase, Pictures::AppPicture(), 100, 20);
    m_Line1 = new QFrame(m_picBase);
    m_Line1->setFrameShape(QFrame::HLine);
    // 360 - 32 gives a rule 328 wide, with 16 left free on both sides.
    m_Line1->setGeometry(16, 104, width() - 32, 2);
    m_imgOstrivane = PictureLabel(m_picBase, Pictures::MakerLogo(), width() - 136, 116);
    m_lblCopyright = new QLabel(m_picBase);
    m_lblCopyright->setGeometry(16, 150, width() - 32, 20);
    // Centres within the area task bars leave free; without a screen the position is not set.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

void frmLoadKq::Form_Load()
{
    m_lblCopyright->setText(App::LegalCopyright());
}
