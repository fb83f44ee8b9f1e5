#pragma once

#include "Colors.h"

#include <QFrame>
#include <QImage>
#include <QString>
#include <cstdint>

// The form toolkit's picture box: drawing goes into a persistent image (AutoRedraw),
// which the box shows when it repaints; coordinates are client pixels.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    enum LineStyle { Line, Box, BoxFilled };
    enum MousePointerKind : int16_t { DefaultPointer = 0, CustomPointer = 99 };

    explicit PictureBox(QWidget* parent = nullptr);

    [[nodiscard]] bool AutoRedraw() const { return m_autoRedraw; }
    // Without it every drawing operation is shown at once.
    void SetAutoRedraw(bool value) { m_autoRedraw = value; }

    // Only pixels (3) are drawn in; the value is kept for the callers that set it.
    [[nodiscard]] int16_t ScaleMode() const { return m_scaleMode; }
    void SetScaleMode(int16_t value) { m_scaleMode = value; }
    [[nodiscard]] float ScaleWidth() const;
    [[nodiscard]] float ScaleHeight() const;

    // 0 none, 1 a sunken border around the client area.
    [[nodiscard]] int16_t BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int16_t value);

    [[nodiscard]] ColorValue BackColor() const { return m_backColor; }
    // Setting the back colour clears the drawing.
    void SetBackColor(ColorValue value);
    [[nodiscard]] ColorValue ForeColor() const { return m_foreColor; }
    void SetForeColor(ColorValue value) { m_foreColor = value; }

    [[nodiscard]] QString FontName() const { return m_fontName; }
    void SetFontName(const QString& name);
    [[nodiscard]] float FontSize() const { return m_fontSize; }
    void SetFontSize(float points);

    [[nodiscard]] float CurrentX() const { return m_currentX; }
    void SetCurrentX(float value) { m_currentX = value; }
    [[nodiscard]] float CurrentY() const { return m_currentY; }
    void SetCurrentY(float value) { m_currentY = value; }

    // Fills the drawing with the back colour and puts the position at the origin.
    void Cls();
    // A line stops one pixel before its end point; a box and a filled box cover both corners.
    // The position moves to the end point.
    void DrawLine(float x1, float y1, float x2, float y2, ColorValue color, LineStyle style = Line);
    // Prints at the position in the fore colour, the text's top at CurrentY; the position goes to the next line.
    void Print(const QString& text);
    [[nodiscard]] float TextWidth(const QString& text) const;
    [[nodiscard]] float TextHeight(const QString& text) const;
    // Copies a picture in its own size with its top-left corner at (x, y).
    void PaintPicture(const QImage& picture, float x, float y);
    // The persistent drawing, the size of the client area at the screen's device pixel ratio.
    [[nodiscard]] const QImage& Image();

    // Puts the persistent drawing on the screen now.
    void Refresh();

    [[nodiscard]] QString ToolTipText() const { return toolTip(); }
    void SetToolTipText(const QString& text) { setToolTip(text); }
    [[nodiscard]] int16_t MousePointer() const { return m_mousePointer; }
    void SetMousePointer(int16_t kind);
    // The picture of the custom pointer (kind 99).
    void SetMouseIcon(const QImage& icon);

    [[nodiscard]] bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool value);
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

signals:
    // KeyCode set to 0 by a listener discards the key.
    void KeyDown(int16_t& KeyCode, int16_t& Shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The image follows the client area, also while the box is hidden and gets no resize events.
    QImage& Surface();
    void Shown();
    void ApplyCursor();

    QImage m_image;
    bool m_autoRedraw = false;
    int16_t m_scaleMode = 1;
    int16_t m_borderStyle = 0;
    ColorValue m_backColor = Colors::ButtonFace;
    ColorValue m_foreColor = 0x80000012u;
    QString m_fontName;
    float m_fontSize = 9;
    float m_currentX = 0;
    float m_currentY = 0;
    int16_t m_mousePointer = DefaultPointer;
    QImage m_mouseIcon;
    bool m_tabStop = true;
};
