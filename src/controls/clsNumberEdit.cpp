#include "clsNumberEdit.h"

#include "ErrorReporter.h"
#include "MsgBox.h"
#include "PictureBox.h"
#include "UniqueControlAdder.h"
#include "VirtualKey.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString ClassText = QStringLiteral("clsNumberEdit");

enum KeyAscii : int16_t { AsciiBackspace = 8, AsciiZero = 48, AsciiNine = 57, AsciiNone = -1 };

// The code of a typed character; text of several characters, or beyond 16 bits, is no code the field takes.
int16_t CharCodeOf(const QString& typed)
{
    if (typed.size() != 1 || typed.at(0).unicode() > std::numeric_limits<int16_t>::max())
        return AsciiNone;
    return static_cast<int16_t>(typed.at(0).unicode());
}

// Whether a key types a character, which the key press handling then judges. Qt gives Delete and Tab
// control characters as text too, but they edit and move the focus without typing, so they pass.
bool TypesCharacter(const QKeyEvent& key)
{
    if (key.text().isEmpty())
        return false;
    switch (key.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return true;
    }
}

// The whole number a text reads as in the user's locale, halves rounded to the even neighbour;
// nothing when the text is no number or beyond what a double holds.
std::optional<double> WholeNumberOf(const QString& text)
{
    bool ok = false;
    const double number = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return std::nearbyint(number);
}

}

clsNumberEdit::clsNumberEdit() = default;

clsNumberEdit::~clsNumberEdit() = default;

void clsNumberEdit::Initialize(QWidget* obj)
{
    if (auto* pictureBox = qobject_cast<PictureBox*>(obj)) {
        m_Parent = obj->window();
        m_Container = pictureBox;
        CreateTextBox();
        m_Initialized = true;
        return;
    }
    if (auto* textBox = qobject_cast<QLineEdit*>(obj)) {
        m_Parent = obj->window();
        m_TextBox = textBox;
        InitializeTextBox();
        m_Initialized = true;
        return;
    }
    MsgBox::Show(QStringLiteral("オブジェクトが対応していません"), MsgBox::Exclamation);
}

void clsNumberEdit::SetBorder(bool blnValue)
{
    if (!CheckInitialized(QStringLiteral("Border")))
        return;
    m_TextBox->setFrame(blnValue);
}

QString clsNumberEdit::Text() const
{
    if (!CheckInitialized(QStringLiteral("Text")))
        return {};
    return m_TextBox->text();
}

void clsNumberEdit::SetText(const QString& value)
{
    if (!CheckInitialized(QStringLiteral("Text")))
        return;
    m_TextBox->setText(value);
    // Clamping may have shortened the text; the caret cannot go past its end.
    m_TextBox->setCursorPosition(std::min<int>(value.size(), m_TextBox->text().size()));
}

int32_t clsNumberEdit::Value() const
{
    if (!CheckInitialized(QStringLiteral("Value")))
        return 0;
    return LimitValue(m_TextBox->text());
}

void clsNumberEdit::InitializeMove(int32_t Left, int32_t Top, int32_t Width, int32_t Height)
{
    if (!CheckInitialized(QStringLiteral("InitializeMove")))
        return;
    m_TextBox->setGeometry(Left, Top, Width, Height);
    m_TextBox->setVisible(true);
}

void clsNumberEdit::InitializeValue(int32_t Max, int32_t Mini, int32_t Value)
{
    if (!CheckInitialized(QStringLiteral("InitializeValue")))
        return;
    m_Max = Max;
    m_Min = Mini;
    SetValueText(QString::number(Value));
}

bool clsNumberEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_TextBox || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);

    if (int16_t keyCode = VirtualKey::FromQt(*key); keyCode != 0) {
        m_TextBox_KeyDown(keyCode);
        if (keyCode == 0)
            return true;
    }

    // Keys that type nothing (Delete, the caret keys) reach the text box untouched.
    if (!TypesCharacter(*key))
        return false;
    int16_t keyAscii = CharCodeOf(key->text());
    m_TextBox_KeyPress(keyAscii);
    if (keyAscii != 0)
        return false;
    // The field drops the character, but the window still sees it, so Enter and Escape keep
    // working for a dialog's default and cancel buttons.
    key->ignore();
    return true;
}

void clsNumberEdit::CreateTextBox()
{
    UniqueControlAdder adder(m_Parent);
    m_TextBox = adder.Add<QLineEdit>(m_Container.data());
    InitializeTextBox();
}

void clsNumberEdit::InitializeTextBox()
{
    connect(m_TextBox, &QLineEdit::textChanged, this, &clsNumberEdit::m_TextBox_Change);
    m_TextBox->installEventFilter(this);

    m_TextBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Input methods off: composed text, full-width digits among it, would pass around the key filter.
    m_TextBox->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_TextBox->setInputMethodHints(Qt::ImhDigitsOnly);
    m_TextBox->setText(QString());
}

bool clsNumberEdit::CheckInitialized(const QString& procName) const
{
    if (m_Initialized && m_TextBox)
        return true;
    ErrorReporter::ShowInitializeError(ClassText, procName);
    return false;
}

int32_t clsNumberEdit::LimitValue(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    const double number = WholeNumberOf(text).value_or(0.0);
    if (number < m_Min)
        return m_Min;
    if (number > m_Max)
        return m_Max;
    return static_cast<int32_t>(number);
}

void clsNumberEdit::SetValueText(const QString& text)
{
    if (text.isEmpty())
        return;
    m_TextBox->setText(QString::number(LimitValue(text)));
}

void clsNumberEdit::AddValue(int64_t delta)
{
    // 64-bit room, so stepping next to the 32-bit limits cannot overflow before the clamp.
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    const auto current = static_cast<int64_t>(std::clamp(WholeNumberOf(m_TextBox->text()).value_or(0.0), lowest, highest));
    SetValueText(QString::number(current + delta));
    m_TextBox->setCursorPosition(m_TextBox->text().size());
}

void clsNumberEdit::m_TextBox_Change()
{
    SetValueText(m_TextBox->text());
}

void clsNumberEdit::m_TextBox_KeyDown(int16_t& KeyCode)
{
    switch (KeyCode) {
    case VirtualKey::Up:
        AddValue(1);
        break;
    case VirtualKey::Down:
        AddValue(-1);
        break;
    case VirtualKey::Prior:
        AddValue(m_Max);
        break;
    case VirtualKey::Next:
        AddValue(-int64_t{m_Max});
        break;
    default:
        return;
    }
    KeyCode = 0;
}

void clsNumberEdit::m_TextBox_KeyPress(int16_t& KeyAscii)
{
    const bool digit = KeyAscii >= AsciiZero && KeyAscii <= AsciiNine;
    if (!digit && KeyAscii != AsciiBackspace)
        KeyAscii = 0;
}
