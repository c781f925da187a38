// Trovella thumbnail maker: feelings and people.
#include "motif_kit.h"

#include <cmath>
#include <numbers>

using namespace kit;

namespace {

// Paints small pictures of moods, people and everyday objects in coordinates that run roughly from
// 0 to 64 across and 0 to 46 down, with y growing downward. A draw method builds paths from fixed
// points and passes them to the kit's helpers with the painter it was given, so nothing is kept
// between calls. Depth comes from call order alone: later shapes cover earlier ones, and moving a
// call changes what shows. Heart, Figure and Hand also search the lower-cased title for words that
// pick a variant.
const QColor kSkin(0xF6, 0xC8, 0x9A);
const QColor kGold(0xFF, 0xC4, 0x2E);

// Two mirrored curves run from the bottom tip up to the notch and back. Curves bend towards
// control points without reaching them, so size is nominal: for size 40, s is 20, the tip lies 19
// below centre and the notch 9 above it, but the sides reach out about 17.6, not 26.
QPainterPath HeartPath(QPointF centre, double size) {
    const double s = size / 2;
    QPainterPath heart;
    heart.moveTo(centre + QPointF(0, s * 0.95));
    heart.cubicTo(centre + QPointF(-s * 1.3, s * 0.05), centre + QPointF(-s * 1.05, -s * 1.05),
                  centre + QPointF(0, -s * 0.45));
    heart.cubicTo(centre + QPointF(s * 1.05, -s * 1.05), centre + QPointF(s * 1.3, s * 0.05),
                  centre + QPointF(0, s * 0.95));
    return heart;
}

} // namespace

void draw::Smile(QPainter& p, const MotifColours&, const MotifSubject&) {
    Shape(p, Ellipse(32, 23, 20, 20), Ball(QPointF(32, 23), 20, kGold), QColor(0xB0, 0x70, 0x00), 1.2);
    // Laughing: eyes shut in arcs, a wide open mouth.
    for (double x : {24.0, 40.0}) {
        QPainterPath eye;
        eye.moveTo(x - 4, 18);
        eye.quadTo(x, 13, x + 4, 18);
        Stroke(p, eye, QColor(0x5A, 0x30, 0x00), 2);
    }
    QPainterPath mouth;
    mouth.moveTo(20, 25);
    mouth.cubicTo(21, 38, 43, 38, 44, 25);
    mouth.closeSubpath();
    Shape(p, mouth, QColor(0x7A, 0x1E, 0x10), QColor(0x5A, 0x30, 0x00), 1.2);
    QPainterPath tongue;
    tongue.moveTo(26, 32.5);
    tongue.cubicTo(28, 29, 36, 29, 38, 32.5);
    tongue.cubicTo(35, 35, 29, 35, 26, 32.5);
    Shape(p, tongue, QColor(0xFF, 0x6F, 0x6F));
    Shape(p, RoundRect(22, 25, 20, 3, 1.5), Qt::white);
}

// Sizes the body, knot and string of a balloon from its r, so the parts stay joined when a radius
// changes. With r 10 the body ends 11 below the centre, the knot spans 10.5 to 12.5 and the string
// starts at 12, inside the knot.
void draw::Balloons(QPainter& p, const MotifColours& c, const MotifSubject&) {
    struct Balloon {
        QPointF at;
        double r;
        QColor colour;
    };
    const Balloon balloons[] = {{{20, 15}, 10, QColor(0xFF, 0x4F, 0x5E)},
                                {{44, 14}, 10, QColor(0x4F, 0x9B, 0xFF)},
                                {{32, 22}, 11, QColor(0xFF, 0xC9, 0x33)}};
    // The strings share one path, with a moveTo opening a new piece for each balloon, and meet at
    // (32, 46). They are stroked before the balloons so that the knots cover their upper ends.
    QPainterPath strings;
    for (const Balloon& b : balloons) {
        strings.moveTo(b.at + QPointF(0, b.r * 1.2));
        strings.cubicTo(b.at + QPointF(3, b.r * 1.2 + 6), QPointF(30, 38), QPointF(32, 46));
    }
    Stroke(p, strings, c.ink, 0.9);
    for (const Balloon& b : balloons) {
        Shape(p, Ellipse(b.at.x(), b.at.y(), b.r * 0.88, b.r * 1.1), Ball(b.at, b.r * 1.1, b.colour),
              b.colour.darker(160), 0.9);
        Shape(
            p,
            Polygon({b.at + QPointF(-1.6, b.r * 1.25), b.at + QPointF(0, b.r * 1.05), b.at + QPointF(1.6, b.r * 1.25)}),
            b.colour.darker(120));
    }
}

void draw::Heart(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const QColor red(0xE8, 0x2A, 0x4A);
    if (s.title.toLower().contains(u"romeo")) {
        // Two hearts, one pierced by an arrow.
        Shape(p, HeartPath({23, 22}, 30), Ball(QPointF(20, 18), 18, red), red.darker(170), 1.1);
        Shape(p, HeartPath({43, 26}, 24), Ball(QPointF(40, 22), 15, QColor(0xFF, 0x6F, 0x9A)), red.darker(170), 1.1);
        Line(p, {6, 40}, {56, 8}, QColor(0x8A, 0x5A, 0x2A), 1.6);
        Shape(p, Polygon({{58, 6.5}, {51.5, 8}, {55, 12}}), QColor(0xB0, 0xB8, 0xC0), QColor(0x55, 0x55, 0x55), 0.6);
        Line(p, {6, 40}, {9, 35.5}, Qt::white, 1.2);
        Line(p, {6, 40}, {11, 39}, Qt::white, 1.2);
        return;
    }
    Shape(p, HeartPath({32, 24}, 40), Ball(QPointF(28, 18), 24, red), red.darker(170), 1.2);
    // A heartbeat line across it: life.
    QPainterPath beat;
    beat.moveTo(4, 25);
    beat.lineTo(20, 25);
    beat.lineTo(24, 17);
    beat.lineTo(29, 34);
    beat.lineTo(34, 12);
    beat.lineTo(38, 25);
    beat.lineTo(60, 25);
    // The same path is stroked twice: the dark line, 3.6 wide, shows 0.9 on either side of the
    // white one, which keeps the pulse readable both on the red heart and beyond it.
    Stroke(p, beat, c.ink.darker(140), 3.6);
    Stroke(p, beat, Qt::white, 1.8);
}

void draw::ThumbsUp(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor edge = c.ink.darker(150);
    Shape(p, RoundRect(11, 21, 10, 22, 2), Vertical(21, 43, QColor(0x4F, 0x9B, 0xFF), QColor(0x2A, 0x66, 0xC8)), edge,
          1);
    Shape(p, Ellipse(16, 38, 1.6, 1.6), Qt::white);
    QPainterPath hand;
    hand.moveTo(22, 22);
    hand.lineTo(29, 13);
    hand.cubicTo(31, 9, 32, 5, 33, 2);
    hand.cubicTo(38, 2, 40, 7, 38, 13);
    hand.lineTo(36.5, 18);
    hand.lineTo(49, 18);
    hand.cubicTo(54, 18, 54, 24, 50, 25);
    hand.cubicTo(54, 26, 53, 31, 49, 31);
    hand.cubicTo(52, 32, 51, 37, 47, 37);
    hand.cubicTo(49, 38, 48, 43, 44, 43);
    hand.lineTo(22, 43);
    hand.closeSubpath();
    Shape(p, hand, Ball(QPointF(34, 22), 22, kSkin), QColor(0x9A, 0x60, 0x30), 1.1);
    // These creases sit at the heights where one finger's curve ends and the next begins, 25, 31
    // and 37, so they have to move with the outline.
    for (double y : {25.0, 31.0, 37.0})
        Line(p, {41, y}, {48, y}, QColor(0xC8, 0x88, 0x50), 0.8);
}

void draw::Star(QPainter& p, const MotifColours&, const MotifSubject&) {
    Shape(p, StarPath({32, 24}, 23, 10, 5), Vertical(1, 46, QColor(0xFF, 0xE6, 0x6A), QColor(0xF0, 0x9A, 0x00)),
          QColor(0xA8, 0x62, 0x00), 1.3);
    // The pale inner star has almost the same ratio of radii as the outer one, 6.5 to 15 against
    // 10 to 23, so it reads as an even inset.
    Shape(p, StarPath({32, 24}, 15, 6.5, 5), Alpha(QColor(Qt::white), 70));
    for (const QPointF& at : {QPointF(8, 8), QPointF(56, 6), QPointF(55, 38), QPointF(9, 38)})
        Shape(p, StarPath(at, 3.4, 0.9, 4), Qt::white);
}

void draw::Wings(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor edge = c.ink.darker(130);
    for (double side : {-1.0, 1.0}) {
        // Saving and restoring per side matters because translate and scale add up: without it the
        // second wing would start from the first one's shifted, mirrored axes, and the heart would
        // be misplaced as well.
        p.save();
        p.translate(32, 26);
        p.scale(side, 1);
        // Three rows of feathers, longest at the back.
        for (int row = 2; row >= 0; --row) {
            QPainterPath wing;
            // Reach is 28, 21 and 14 in drawing order. For row 2 the wing tip is at (32, -24),
            // which lands on (64, 2) on the right and (0, 2) on the left, so the back row already
            // spans the full 64.
            const double reach = 14 + row * 7;
            wing.moveTo(2, -2);
            wing.cubicTo(10, -14 - row * 3, reach, -16 - row * 2, reach + 4, -18 - row * 3);
            wing.cubicTo(reach, -6 - row * 2, reach - 2, 2 + row * 3, 4, 6);
            wing.closeSubpath();
            Shape(p, wing, row == 0 ? QColor(Qt::white) : QColor(0xF0, 0xF4, 0xFA).darker(100 + row * 6), edge, 1);
        }
        p.restore();
    }
    Shape(p, HeartPath({32, 26}, 11), QColor(0xFF, 0x5A, 0x7A), edge, 0.9);
}

void draw::Bulb(QPainter& p, const MotifColours& c, const MotifSubject&) {
    for (int i = 0; i < 7; ++i) {
        // Because y grows downward, angles from 200 to about 340 degrees fan out over the top of
        // the bulb. The middle ray, i = 3, is at 269.9, almost straight up, and the step of 23.3
        // keeps the two sides even.
        const double a = (200 + i * 23.3) * std::numbers::pi / 180;
        Line(p, {32 + std::cos(a) * 19, 18 + std::sin(a) * 19}, {32 + std::cos(a) * 24, 18 + std::sin(a) * 24},
             QColor(0xFF, 0xF0, 0x90), 2);
    }
    QPainterPath glass;
    glass.moveTo(26, 33);
    glass.cubicTo(26, 28, 18, 25, 18, 17);
    glass.cubicTo(18, 9, 25, 3, 32, 3);
    glass.cubicTo(39, 3, 46, 9, 46, 17);
    glass.cubicTo(46, 25, 38, 28, 38, 33);
    glass.closeSubpath();
    Shape(p, glass, Ball(QPointF(32, 15), 15, QColor(0xFF, 0xE0, 0x40)), QColor(0xA8, 0x78, 0x00), 1.1);
    QPainterPath filament;
    filament.moveTo(28.5, 31);
    filament.lineTo(28.5, 22);
    filament.lineTo(30.5, 19);
    filament.lineTo(32, 22);
    filament.lineTo(33.5, 19);
    filament.lineTo(35.5, 22);
    filament.lineTo(35.5, 31);
    Stroke(p, filament, QColor(0xC0, 0x60, 0x00), 1);
    Shape(p, RoundRect(25.5, 33, 13, 9, 2), Vertical(33, 42, QColor(0xD8, 0xDC, 0xE2), QColor(0x80, 0x86, 0x90)), c.ink,
          0.9);
    for (double y : {36.0, 39.0})
        Line(p, {26, y}, {38, y}, QColor(0x6A, 0x70, 0x7A), 0.8);
    Shape(p, RoundRect(29, 42, 6, 3, 1.5), QColor(0x55, 0x5A, 0x62));
}

// Picks the outline and the finish independently, giving four combinations. A title without the
// female words gets the other outline, and "poly" or "mesh" also matches inside longer words such
// as polygon.
void draw::Figure(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const QString lower = s.title.toLower();
    const bool female = lower.contains(u"female") || lower.contains(u"aleysha");
    const bool lowPoly = lower.contains(u"poly") || lower.contains(u"mesh");
    // A modelling figure on a turntable: faceted grey for the base meshes, shaded skin for a finished model.
    const QColor body = lowPoly ? QColor(0xC8, 0xCC, 0xD4) : kSkin;
    const QColor edge = lowPoly ? QColor(0x50, 0x56, 0x62) : QColor(0x9A, 0x60, 0x30);
    Shape(p, Ellipse(32, 43, 18, 3), Alpha(c.ink, 120));
    QPainterPath figure;
    figure.addEllipse(QPointF(32, 6.5), 4.6, 5.2);
    if (female) {
        figure.addPolygon(QPolygonF({{30, 11}, {34, 11}, {41, 15},   {46, 26}, {44, 27}, {38, 19}, {37, 24},
                                     {41, 32}, {36, 32}, {35.5, 44}, {33, 44}, {32, 34}, {31, 44}, {28.5, 44},
                                     {28, 32}, {23, 32}, {27, 24},   {26, 19}, {20, 27}, {18, 26}, {23, 15}}));
    } else {
        figure.addPolygon(QPolygonF({{30, 11},
                                     {34, 11},
                                     {43, 14},
                                     {48, 27},
                                     {45.5, 28},
                                     {40, 18},
                                     {39, 28},
                                     {37.5, 44},
                                     {34, 44},
                                     {32, 30},
                                     {30, 44},
                                     {26.5, 44},
                                     {25, 28},
                                     {24, 18},
                                     {18.5, 28},
                                     {16, 27},
                                     {21, 14}}));
    }
    // The head dips to y 11.7, below the top of the neck at 11. Under the default odd-even rule
    // that overlap would become a hole, so the winding rule has to be set before simplified merges
    // the parts into one outline with no line across the throat.
    figure.setFillRule(Qt::WindingFill);
    Shape(p, figure.simplified(), Diagonal({16, 4}, {48, 44}, body.lighter(115), body.darker(120)), edge, 0.9);
    if (lowPoly) {
        // Edges of the mesh's faces.
        QPainterPath wires;
        wires.moveTo(30, 11);
        wires.lineTo(32, 22);
        wires.lineTo(34, 11);
        wires.moveTo(24, 18);
        wires.lineTo(32, 22);
        wires.lineTo(40, 18);
        wires.moveTo(27, 28);
        wires.lineTo(32, 22);
        wires.lineTo(37, 28);
        wires.moveTo(29, 38);
        wires.lineTo(27, 30);
        wires.moveTo(35, 38);
        wires.lineTo(37, 30);
        Stroke(p, wires, Alpha(edge, 150), 0.6);
    }
    if (female && lowPoly) { // a faceted ponytail tells the female base mesh from the male one
        Shape(p, Polygon({{28, 3.5}, {36, 3.5}, {38.5, 7}, {40, 13}, {37.5, 17}, {36.5, 11}, {33, 8}}),
              body.darker(135), edge, 0.8);
    }
    if (female && !lowPoly) {
        QPainterPath hair;
        hair.moveTo(27.2, 7);
        hair.cubicTo(26, -1, 38, -1, 36.8, 7);
        hair.cubicTo(38, 11, 37, 13, 38, 15);
        hair.lineTo(35.5, 12);
        hair.lineTo(28.5, 12);
        hair.lineTo(26, 15);
        hair.cubicTo(27, 13, 26, 11, 27.2, 7);
        Shape(p, hair, QColor(0x5A, 0x30, 0x1A));
        Shape(p, Polygon({{28, 22}, {36, 22}, {40, 33}, {24, 33}}), QColor(0xC8, 0x2A, 0x6A), edge, 0.8); // dress
    }
}

// Chooses the backdrop from the title, then draws the same pointing hand over it. The fingertip,
// near (36, 7), ties them together: it falls inside the glow centred on (36, 9) or, on the screen,
// over the third icon of the top row, which starts at x 33.5.
void draw::Hand(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const bool screen = s.title.toLower().contains(u"touchscreen");
    if (screen) {
        Shape(p, RoundRect(8, 2, 48, 34, 4), Vertical(2, 36, QColor(0x3B, 0x3F, 0x47), QColor(0x15, 0x17, 0x1B)),
              c.ink.darker(160), 1);
        Shape(p, RoundRect(11.5, 5.5, 41, 27, 1), Vertical(5, 33, QColor(0x30, 0x90, 0xE8), QColor(0x20, 0x50, 0xA0)));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col)
                Shape(p, RoundRect(14.5 + col * 9.5, 8.5 + row * 11, 7, 7, 1.6), Alpha(QColor(Qt::white), 150));
    } else {
        // A glowing point of contact.
        QRadialGradient glow(QPointF(36, 9), 14);
        glow.setColorAt(0, QColor(0xFF, 0xFF, 0xFF, 240));
        glow.setColorAt(0.4, Alpha(c.pop, 160));
        // The gradient reaches zero alpha at radius 14, the radius of the ellipse filled with it,
        // so the glow fades out with no visible rim.
        glow.setColorAt(1, Alpha(c.pop, 0));
        Shape(p, Ellipse(36, 9, 14, 14), glow);
        for (int i = 0; i < 2; ++i)
            Stroke(p, Ellipse(36, 9, 5.0 + i * 4, 5.0 + i * 4), Alpha(QColor(Qt::white), 200 - i * 80), 1);
    }
    // A hand with the index finger pointing at the spot.
    QPainterPath hand;
    hand.moveTo(33.5, 9);
    hand.cubicTo(33.5, 6.5, 38.5, 6.5, 38.5, 9);
    hand.lineTo(38.5, 24);
    hand.cubicTo(40, 21.5, 44, 22, 44, 25);
    hand.cubicTo(45.5, 23, 49, 24, 49, 27);
    hand.cubicTo(50.5, 25.5, 54, 26.5, 54, 29.5);
    hand.lineTo(54, 36);
    hand.cubicTo(54, 42, 50, 46, 44, 46);
    hand.lineTo(38, 46);
    hand.cubicTo(33, 46, 30, 42, 27, 37);
    hand.lineTo(23, 30);
    hand.cubicTo(21.5, 27.5, 25, 25, 27.5, 27.5);
    hand.lineTo(33.5, 33);
    hand.closeSubpath();
    Shape(p, hand, Ball(QPointF(40, 28), 20, kSkin), QColor(0x9A, 0x60, 0x30), 1.1);
    for (double x : {44.0, 49.0})
        Line(p, {x, 26}, {x, 31}, QColor(0xC8, 0x88, 0x50), 0.8);
    Shape(p, RoundRect(34.5, 8, 3, 3.2, 1.2), QColor(0xFF, 0xE4, 0xD0));
}

void draw::Briefcase(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor leather(0x8A, 0x4E, 0x26);
    // The inner cut-out reaches y 15.5, past the outer shape's bottom at 15, so the subtraction
    // leaves an open arch instead of a closed ring. The case is painted next and covers the feet
    // of the arch from y 12 down.
    QPainterPath handle = RoundRect(23, 4, 18, 11, 4).subtracted(RoundRect(26.5, 7.5, 11, 8, 2));
    Shape(p, handle, QColor(0x5A, 0x32, 0x18), c.ink.darker(150), 1);
    Shape(p, RoundRect(6, 12, 52, 32, 4), Vertical(12, 44, leather.lighter(125), leather.darker(115)),
          c.ink.darker(160), 1.1);
    Line(p, {6.5, 24}, {57.5, 24}, leather.darker(150), 1.2);
    Shape(p, RoundRect(27, 20, 10, 8, 1.5), Vertical(20, 28, QColor(0xFF, 0xE0, 0x70), QColor(0xC8, 0x90, 0x10)),
          QColor(0x7A, 0x50, 0x00), 0.8);
    // Three notes rising out of it: music for business.
    for (int i = 0; i < 2; ++i) {
        const double x = 47 + i * 7;
        Shape(p, Ellipse(x, 33 - i * 4, 2.6, 2), Qt::white);
        // Writing 33.0 and 26.0 keeps the arithmetic in double; an int computed from i would be a
        // narrowing conversion inside the braces and would not compile.
        Line(p, {x + 2.2, 33.0 - i * 4}, {x + 2.2, 26.0 - i * 4}, Qt::white, 1.2);
    }
}
