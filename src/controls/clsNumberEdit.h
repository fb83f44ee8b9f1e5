#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QLineEdit;
class QWidget;

// A whole-number field made of a text box: only digits and Backspace can be typed, the number is kept
// within a range while the user types, and the arrow and page keys step it.
// The number lives only in the text box's text.
class clsNumberEdit : public QObject {
    Q_OBJECT
public:
    clsNumberEdit();
    ~clsNumberEdit() override;
    clsNumberEdit(const clsNumberEdit&) = delete;
    clsNumberEdit& operator=(const clsNumberEdit&) = delete;

    // Takes over a text box, or creates a hidden one inside a picture box.
    void Initialize(QWidget* obj);

    void SetBorder(bool blnValue);
    [[nodiscard]] QString Text() const;
    // Sets the text, which is clamped at once, and puts the caret after the given text's length.
    void SetText(const QString& value);
    // The clamped number, or -1 while the field is empty.
    [[nodiscard]] int32_t Value() const;
    // Places the text box in its container's units and shows it.
    void InitializeMove(int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    void InitializeValue(int32_t Max, int32_t Mini, int32_t Value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateTextBox();
    void InitializeTextBox();
    [[nodiscard]] bool CheckInitialized(const QString& procName) const;

    [[nodiscard]] int32_t LimitValue(const QString& text) const;
    void SetValueText(const QString& text);
    void AddValue(int64_t delta);

    void m_TextBox_Change();
    void m_TextBox_KeyDown(int16_t& KeyCode);
    void m_TextBox_KeyPress(int16_t& KeyAscii);

    bool m_Initialized = false;
    QPointer<QWidget> m_Parent;
    QPointer<QWidget> m_Container;
    QPointer<QLineEdit> m_TextBox;
    int32_t m_Min = 0;
    int32_t m_Max = 0;
};
