#include "clsUpDown.h"

#include <QLocale>
#include <QStyle>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

namespace {

// The up-down control: two hot-tracking arrow buttons that repeat while held. Like the system's
// control it writes its position into the buddy's "text" property with the locale's grouping and
// takes no keyboard focus, as the text box steps itself with the keys.
class UpDownControl : public QWidget {
public:
    UpDownControl(QWidget* parent, QWidget* buddy, int32_t max, int32_t min, int32_t value)
        : QWidget(parent)
        , m_buddy(buddy)
        , m_min(std::min(min, max))
        , m_max(std::max(min, max))
        , m_position(std::clamp(value, m_min, m_max))
        , m_up(AddButton(Qt::UpArrow, +1))
        , m_down(AddButton(Qt::DownArrow, -1))
    {
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int upper = height() / 2;
        m_up->setGeometry(0, 0, width(), upper);
        m_down->setGeometry(0, upper, width(), height() - upper);
    }

private:
    QToolButton* AddButton(Qt::ArrowType arrow, int32_t delta)
    {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRaise(true);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
        return button;
    }

    void Step(int32_t delta)
    {
        if (!m_buddy)
            return;
        // The buddy's number counts when it reads as one within the range; otherwise the last position does.
        bool ok = false;
        const int32_t shown = QLocale().toInt(m_buddy->property("text").toString(), &ok);
        if (ok && shown >= m_min && shown <= m_max)
            m_position = shown;
        const int64_t next = std::clamp<int64_t>(int64_t{m_position} + delta, m_min, m_max);
        if (next == m_position)
            return;
        m_position = static_cast<int32_t>(next);
        m_buddy->setProperty("text", QLocale().toString(m_position));
    }

    QPointer<QWidget> m_buddy;
    int32_t m_min;
    int32_t m_max;
    int32_t m_position;
    QToolButton* m_up;
    QToolButton* m_down;
};

}

clsUpDown::~clsUpDown()
{
    if (m_Created)
        delete m_hWnd.data();
}

QWidget* clsUpDown::CreateControl(QWidget* hParent, QWidget* hWnd, int32_t Max, int32_t Mini, int32_t Value)
{
    if (!hParent)
        return nullptr;
    auto* control = new UpDownControl(hParent, hWnd, Max, Mini, Value);
    m_hWnd = control;
    m_Created = true;
    if (hWnd) {
        const int width = control->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, control);
        const QRect buddy = hWnd->geometry();
        hWnd->resize(buddy.width() - width, buddy.height());
        const QPoint topRight = hParent->mapFromGlobal(hWnd->mapToGlobal(QPoint(buddy.width() - width, 0)));
        control->setGeometry(topRight.x(), topRight.y(), width, buddy.height());
    }
    control->raise();
    control->show();
    return control;
}
