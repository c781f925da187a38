// Trovella: the mark a control carries while it has the keyboard focus.
#include "widgets/focus_mark.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusInk(std::initializer_list<QColor> beside) {
    double black = 21;
    double white = 21;
    for (const QColor& colour : beside) {
        black = std::min(black, ContrastRatio(Qt::black, colour));
        white = std::min(white, ContrastRatio(Qt::white, colour));
    }
    return black >= white ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

// How many device pixels a mark of a logical width takes: never more than the width covers, so that a mark beside a
// caption at a fractional scale does not reach into it, and never less than one.
int DevicePixels(int width, double scale) {
    return std::max(1, static_cast<int>(std::floor(width * scale + 1e-6)));
}

// Fills a ring of `band` device pixels along the inside of `edge`, given in device pixels; the painter's transform
// stands as it was.
void FillRing(QPainter& painter, const QRectF& edge, int band, double radius, const QColor& colour) {
    if (edge.isEmpty())
        return;
    painter.save();
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    const auto add = [&ring](const QRectF& rect, double r) {
        if (r > 0)
            ring.addRoundedRect(rect, r, r);
        else
            ring.addRect(rect);
    };
    add(edge, radius);
    if (const QRectF inside = edge.adjusted(band, band, -band, -band); !inside.isEmpty())
        add(inside, std::max(0.0, radius - band));
    painter.fillPath(ring, colour);
    painter.restore();
}

double Scale(const QTransform& toDevice) {
    return std::hypot(toDevice.m11(), toDevice.m12());
}

} // namespace

void PaintFocusRing(QPainter& painter, const QRect& outer, int width, double radius, const QColor& colour) {
    // The edges rounded to the nearest device pixel.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF mapped = toDevice.mapRect(QRectF(outer));
    const QPointF topLeft(qRound(mapped.left()), qRound(mapped.top()));
    const QPointF bottomRight(qRound(mapped.right()), qRound(mapped.bottom()));
    const double scale = Scale(toDevice);
    FillRing(painter, QRectF(topLeft, bottomRight), DevicePixels(width, scale), radius * scale, colour);
}

void PaintFocusRingAround(QPainter& painter, const QRect& inner, int gap, int width, const QColor& colour) {
    // Outside every device pixel that `inner` touches, then the gap, then the ring.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF mapped = toDevice.mapRect(QRectF(inner));
    const double scale = Scale(toDevice);
    const int reach = (gap > 0 ? DevicePixels(gap, scale) : 0) + DevicePixels(width, scale);
    const QRectF edge(QPointF(std::floor(mapped.left()) - reach, std::floor(mapped.top()) - reach),
                      QPointF(std::ceil(mapped.right()) + reach, std::ceil(mapped.bottom()) + reach));
    FillRing(painter, edge, DevicePixels(width, scale), 0, colour);
}

TFocusRing::TFocusRing(QWidget* target) : QWidget(target->parentWidget()), m_target(target) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    Follow();
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ZOrderChange:
            Follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusRing::Follow() {
    if (!m_target)
        return;
    setGeometry(m_target->geometry().adjusted(-Reach, -Reach, Reach, Reach));
    stackUnder(m_target);
    setVisible(m_target->isVisibleTo(parentWidget()) && m_target->hasFocus());
}

void TFocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor ground = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    PaintFocusRingAround(painter, rect().adjusted(Reach, Reach, -Reach, -Reach), 1, FocusMarkWidth, FocusInk({ground}));
}
