// Trovella: linear gradients blended in linear light.
#include "widgets/gamma_gradient.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <cmath>

namespace {

// The number of intervals, not of stops: the loop below runs to kStops inclusive and sets 17
// stops, from exactly 0 to exactly 1.
constexpr int kStops = 16;

double ToLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Undoes ToLinear and rounds to the nearest step, so a channel that is not mixed comes back
// unchanged.
int ToSrgb(double linear) {
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255.0));
}

} // namespace

// Each channel is made linear, mixed and encoded again: halfway from black to white gives 188,
// where mixing the sRGB values directly would give 128.
QColor GammaMix(const QColor& start, const QColor& end, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const QColor a = start.toRgb();
    const QColor b = end.toRgb();
    const auto mix = [t](int x, int y) { return ToSrgb(ToLinear(x) + (ToLinear(y) - ToLinear(x)) * t); };
    // Opacity is a coverage, not a light intensity: it blends straight.
    const int alpha = static_cast<int>(std::lround(a.alpha() + (b.alpha() - a.alpha()) * t));
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), alpha);
}

QLinearGradient GammaLinearGradient(QPointF p1, QPointF p2, const QColor& start, const QColor& end) {
    // The stops of each colour pair met so far: the buttons repaint a few pairs, each set some 150 powers to make.
    static QHash<QPair<QRgb, QRgb>, QGradientStops> known;
    const QPair<QRgb, QRgb> key(start.rgba(), end.rgba());
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        if (known.size() >= 64) // a bound, should colours come without end
            known.clear();
        QGradientStops stops;
        for (int i = 0; i <= kStops; ++i) {
            const double t = static_cast<double>(i) / kStops;
            stops.append({t, GammaMix(start, end, t)});
        }
        found = known.insert(key, stops);
    }
    QLinearGradient gradient(p1, p2);
    gradient.setSpread(QGradient::PadSpread);
    gradient.setStops(*found);
    return gradient;
}
