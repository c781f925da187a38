// Trovella: the gradient panel.
#include "widgets/bgra_panel.h"

#include "widgets/gamma_gradient.h"

#include <QPaintEvent>
#include <QPainter>

// Fills the panel with a vertical gradient and keeps its opacity flag in step with the two
// colours, starting here because the setters return early for a colour already set.
TBGRAPanel::TBGRAPanel(QWidget* parent) : QWidget(parent) {
    ColoursChanged();
}

void TBGRAPanel::setStartColor(const QColor& color) {
    if (color == m_startColor)
        return;
    m_startColor = color;
    ColoursChanged();
}

void TBGRAPanel::setEndColor(const QColor& color) {
    if (color == m_endColor)
        return;
    m_endColor = color;
    ColoursChanged();
}

void TBGRAPanel::ColoursChanged() {
    // An opaque panel lets the toolkit skip painting whatever lies behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, m_startColor.alpha() == 255 && m_endColor.alpha() == 255);
    update();
}

void TBGRAPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRectF whole = rect();
    // The gradient spans the whole panel though only the exposed part is filled, so a partial
    // repaint joins the rest without a seam.
    painter.fillRect(event->rect(), GammaLinearGradient(whole.topLeft(), whole.bottomLeft(), m_startColor, m_endColor));
}
