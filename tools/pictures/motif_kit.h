// Trovella thumbnail maker: small drawing helpers shared by the motifs.
#pragma once

#include "motifs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <cstdint>

namespace kit {

inline QPainterPath RoundRect(double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

inline QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

inline QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A regular star or polygon: `points` tips alternating between the outer and the inner radius.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);

// Fills a path and outlines it; a width of 0 leaves out the outline.
inline void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line = Qt::transparent,
                  double width = 0) {
    p.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

inline void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width,
                 Qt::PenCapStyle cap = Qt::RoundCap) {
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawLine(a, b);
}

inline void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
                   Qt::PenCapStyle cap = Qt::RoundCap) {
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

inline QLinearGradient Vertical(double top, double bottom, const QColor& from, const QColor& to) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

inline QLinearGradient Diagonal(QPointF from, QPointF to, const QColor& a, const QColor& b) {
    QLinearGradient g(from, to);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// A ball lit from the upper left.
inline QRadialGradient Ball(QPointF centre, double radius, const QColor& colour) {
    QRadialGradient g(centre, radius, centre + QPointF(-radius * 0.4, -radius * 0.45));
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(0.55, colour);
    g.setColorAt(1, colour.darker(150));
    return g;
}

inline QColor Alpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// A little landscape, sky, sun and two hills, filling `r`: the picture inside frames, screens and slides.
void Landscape(QPainter& p, const QRectF& r, int hue);

// A colour from the variant, one of a few that read well on any ground.
QColor Bright(std::uint32_t variant);

// Text in a given pixel size and weight, centred in a box; used for the few letters that some motifs carry.
void Text(QPainter& p, const QRectF& box, const QString& text, double pixelSize, bool bold, const QColor& colour,
          int flags = Qt::AlignCenter);

} // namespace kit

// Each motif's drawing, named after it and drawn as DrawMotif says; the files motifs_*.cpp hold one group each.
namespace draw {
#define TROVELLA_MOTIF_DRAWING(name) void name(QPainter& p, const MotifColours& c, const MotifSubject& s);
TROVELLA_MOTIFS(TROVELLA_MOTIF_DRAWING)
#undef TROVELLA_MOTIF_DRAWING
} // namespace draw
