// Trovella: the gradient panel.
#include "widgets/bgra_panel.h"

#include "widgets/gamma_gradient.h"

#include <QPaintEvent>
#include <QPainter>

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
    m_rows.clear();
    update();
}

void TBGRAPanel::paintEvent(QPaintEvent* event) {
    // The gradient runs straight down, so each row is one colour: rows are filled plainly, far quicker than
    // working out the gradient pixel by pixel.
    if (m_rows.size() != height())
        m_rows = GammaRamp(m_startColor, m_endColor, height());
    const QRect area = event->rect() & rect();
    QPainter painter(this);
    for (int y = area.top(); y <= area.bottom(); ++y)
        painter.fillRect(QRect(area.left(), y, area.width(), 1), QColor::fromRgba(m_rows[y]));
}
