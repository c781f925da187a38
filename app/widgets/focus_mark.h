// Trovella: the mark a control carries while it has the keyboard focus.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <initializer_list>

class QPainter;

// How wide every focus mark is, in logical pixels.
inline constexpr int FocusMarkWidth = 2;

// The contrast ratio of two opaque colours as accessibility guidelines measure it: 1 for the same colour, 21 for
// black against white.
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more against the least different of the colours beside the mark. Against one
// colour that is at least 4.5:1.
QColor FocusInk(std::initializer_list<QColor> beside);

// Fills a band `width` logical pixels wide along the inside of `outer`, its corners rounded to `radius` logical
// pixels. Its edges lie on whole device pixels and its width is a whole number of them, so that its four sides are
// equally thick at any scale factor.
void PaintFocusRing(QPainter& painter, const QRect& outer, int width, double radius, const QColor& colour);

// The same band with square corners round the outside of `inner`, `gap` logical pixels away from every device pixel
// that `inner` touches.
void PaintFocusRingAround(QPainter& painter, const QRect& inner, int gap, int width, const QColor& colour);

// A ring around a control that draws no focus mark of its own, shown while that control has the keyboard focus:
// one logical pixel of the parent's ground, then the mark. It lies under the control, above its earlier siblings,
// and takes no input.
class TFocusRing : public QWidget {
public:
    explicit TFocusRing(QWidget* target);

    // How far the ring may reach beyond the control's edges: the gap and the mark, and a device pixel that the
    // control covers in part.
    static constexpr int Reach = 1 + FocusMarkWidth + 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    QPointer<QWidget> m_target;
};
