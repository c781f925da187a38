// Trovella thumbnail maker: time, weather and nature.
#include "motif_kit.h"

#include <cmath>
#include <numbers>

using namespace kit;

namespace {

// Turns an angle in degrees and a distance into a point. Qt's y axis points down, so 0 is to the
// right, 90 straight down and -90 straight up: centre (32, 24), radius 10 and -90 give (32, 14).
// Angles here grow clockwise, while drawArc and arcTo count counter-clockwise, so a value can't be
// moved from one to the other unchanged.
QPointF Polar(QPointF centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

// Six arms stand 60 degrees apart, the first pointing straight up. The two twigs leave an arm at
// 58% of its length and reach about 0.58 + 0.32 × cos 40 = 0.83 of it, so the tip stays clear. The
// width is not tied to the radius; callers choose both.
void Snowflake(QPainter& p, QPointF centre, double radius, const QColor& colour, double width) {
    for (int arm = 0; arm < 6; ++arm) {
        const double angle = arm * 60 - 90;
        const QPointF tip = Polar(centre, radius, angle);
        Line(p, centre, tip, colour, width);
        const QPointF mid = Polar(centre, radius * 0.58, angle);
        Line(p, mid, Polar(mid, radius * 0.32, angle - 40), colour, width * 0.8);
        Line(p, mid, Polar(mid, radius * 0.32, angle + 40), colour, width * 0.8);
    }
}

// The point (x, y) is a corner to measure from, not the centre. At scale 1 the lobes span x + 1 to
// x + 40 and y - 2 to y + 19, so the middle one rises above y. Uniting the parts gives a single
// outline; merely adding them would let the edge stroke run through the inside.
QPainterPath CloudPath(double x, double y, double scale) {
    QPainterPath cloud = Ellipse(x + 10 * scale, y + 12 * scale, 9 * scale, 7 * scale);
    cloud = cloud.united(Ellipse(x + 21 * scale, y + 8 * scale, 11 * scale, 10 * scale));
    cloud = cloud.united(Ellipse(x + 32 * scale, y + 12 * scale, 8 * scale, 7 * scale));
    cloud = cloud.united(RoundRect(x + 6 * scale, y + 10 * scale, 30 * scale, 9 * scale, 4.5 * scale));
    return cloud;
}

// The fish is centred on the origin with its nose at +length / 2 and its fin ending at -length /
// 2, so OneFish can turn it about its middle. Back and belly narrow to one point at -0.32 ×
// length, where the fin begins.
QPainterPath FishPath(double length) {
    QPainterPath fish;
    fish.moveTo(length / 2, 0);
    fish.cubicTo(length / 4, -length * 0.32, -length / 4, -length * 0.3, -length * 0.32, 0);
    fish.lineTo(-length / 2, -length * 0.2);
    fish.lineTo(-length / 2, length * 0.2);
    fish.lineTo(-length * 0.32, 0);
    fish.cubicTo(-length / 4, length * 0.3, length / 4, length * 0.32, length / 2, 0);
    return fish;
}

// The body, eye and gill scale with the length, but the pens stay at 0.9 and 0.7 however small the
// fish is. Positive angles turn clockwise, so a negative one lifts the nose. The saved painter
// state keeps the move and turn from leaking into the next fish.
void OneFish(QPainter& p, QPointF at, double length, double angle, const QColor& colour, const QColor& edge) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    Shape(p, FishPath(length), Ball(QPointF(length * 0.1, 0), length * 0.5, colour), edge, 0.9);
    Shape(p, Ellipse(length * 0.28, -length * 0.05, length * 0.045, length * 0.045), Qt::black);
    Line(p, {length * 0.12, -length * 0.18}, {length * 0.16, length * 0.16}, edge, 0.7);
    p.restore();
}

} // namespace

void draw::Clock(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QPointF centre(32, 24);
    // A countdown clock: bells on top, a bright rim and a face with ticks.
    for (double side : {-1.0, 1.0}) {
        // Bells and legs go down before the body. A bell's centre is about 22.6 units from the
        // middle of the clock, so its inner part falls under the body's radius of 20 and is
        // hidden, and a leg starts right on that rim.
        Shape(p, Ellipse(32 + side * 13, 5.5, 6, 5), Ball(QPointF(32 + side * 13, 5.5), 6, QColor(0xE0, 0x3C, 0x31)),
              c.ink.darker(150), 1);
        Line(p, {32 + side * 12, 40}, {32 + side * 17, 45}, c.ink.darker(150), 2.4);
    }
    Shape(p, Ellipse(32, 24, 20, 20), Ball(centre, 20, QColor(0xE0, 0x3C, 0x31)), c.ink.darker(150), 1.2);
    Shape(p, Ellipse(32, 24, 16, 16), Vertical(8, 40, Qt::white, QColor(0xE4, 0xE8, 0xEE)));
    // Ticks 0, 3, 6 and 9 start at radius 12 instead of 13.5 and are twice as thick, which marks
    // the quarters of the face.
    for (int i = 0; i < 12; ++i)
        Line(p, Polar(centre, i % 3 == 0 ? 12 : 13.5, i * 30), Polar(centre, 15, i * 30), QColor(0x33, 0x33, 0x33),
             i % 3 == 0 ? 1.8 : 0.9);
    Line(p, centre, Polar(centre, 8.5, -130), QColor(0x22, 0x22, 0x22), 2.2);
    Line(p, centre, Polar(centre, 12.5, -20), QColor(0x22, 0x22, 0x22), 1.5);
    // The negative radius starts this hand 3 units beyond the centre on the far side, giving it a
    // short tail. The hub drawn next hides the place where the three hands cross.
    Line(p, Polar(centre, -3, 110), Polar(centre, 13, 110), QColor(0xE0, 0x3C, 0x31), 0.9);
    Shape(p, Ellipse(32, 24, 1.8, 1.8), QColor(0xE0, 0x3C, 0x31));
}

void draw::Preloader(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A ring of dots fading round, the way a loading spinner turns.
    const QPointF centre(32, 23);
    for (int i = 0; i < 12; ++i) {
        const QPointF at = Polar(centre, 16, -90 + i * 30);
        // Opacity and size shrink together going clockwise from the top: alpha from 255 down to
        // 255 - 11 × 17 = 68, radius from 3.8 to 1.93. With more than sixteen dots the alpha would
        // drop below zero.
        const int alpha = 255 - i * 17;
        const double r = 3.8 - i * 0.17;
        Shape(p, Ellipse(at.x(), at.y(), r, r), Alpha(QColor(Qt::white), alpha), Alpha(c.ink, alpha), 0.8);
    }
    // Qt runs a conical gradient counter-clockwise from its start angle, here the top, while the
    // arc below is drawn clockwise. The arc therefore begins transparent at the top and gains
    // colour towards its far end.
    QConicalGradient sweep(centre, 90);
    sweep.setColorAt(0, c.pop);
    sweep.setColorAt(1, Alpha(c.pop, 0));
    p.setPen(QPen(QBrush(sweep), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, and a negative span runs clockwise: 300 degrees from
    // the top, leaving a gap of 60.
    p.drawArc(QRectF(22, 13, 20, 20), 90 * 16, -300 * 16);
}

void draw::Snow(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // The same flake is drawn twice, wide and dark, then narrow and pale. The widths 4.4 and 2.4
    // leave a rim of one unit on either side of an arm, so centre and radius must match in both
    // calls.
    Snowflake(p, {30, 22}, 18, c.ink, 4.4);
    Snowflake(p, {30, 22}, 18, QColor(0xF4, 0xFA, 0xFF), 2.4);
    Snowflake(p, {54, 9}, 6, QColor(0xF4, 0xFA, 0xFF), 1.3);
    Snowflake(p, {54, 37}, 4.5, QColor(0xF4, 0xFA, 0xFF), 1.1);
    Snowflake(p, {8, 38}, 4, QColor(0xF4, 0xFA, 0xFF), 1);
}

void draw::Sun(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const QString lower = s.title.toLower();
    const QColor gold(0xFF, 0xC4, 0x2E);
    if (lower.contains(u"sunrise") || lower.contains(u"horizon")) {
        // Half a sun over the line of the land, rays fanning upward.
        const QPointF centre(32, 34);
        // The rays run from 190 to 350 degrees in steps of 20, which in Polar's terms is the upper
        // half, evenly spread about 270, straight up.
        for (int i = 0; i < 9; ++i)
            Line(p, Polar(centre, 19, 180 + 10 + i * 20), Polar(centre, 26, 180 + 10 + i * 20), gold, 2.4);
        QPainterPath half;
        half.moveTo(14, 34);
        // The arc starts at the left end, (14, 34), and its negative sweep goes clockwise over the
        // top to (50, 34). A positive sweep would draw the lower half instead.
        half.arcTo(QRectF(14, 16, 36, 36), 180, -180);
        half.closeSubpath();
        Shape(p, half, Vertical(16, 34, QColor(0xFF, 0xE0, 0x70), QColor(0xFF, 0x8A, 0x1E)), QColor(0xC0, 0x60, 0x00),
              1);
        // The land starts at y 34, the flat base of the sun, and is painted after it, so it covers
        // the lower half of the base's outline.
        Shape(p, RoundRect(0, 34, 64, 12, 0), Vertical(34, 46, c.ink.lighter(130), c.ink));
        // Bars of reflected light get shorter and fainter towards the viewer: 28, 20 and 12 units
        // long with alpha 200, 150 and 100.
        for (int i = 0; i < 3; ++i)
            Line(p, {18.0 + i * 4, 37.5 + i * 3}, {46.0 - i * 4, 37.5 + i * 3}, Alpha(gold, 200 - i * 50), 1.2);
        return;
    }
    const QPointF centre(32, 23);
    Shape(p, StarPath(centre, 22, 14, 12), gold, QColor(0xD0, 0x80, 0x00), 1);
    Shape(p, Ellipse(32, 23, 13, 13), Ball(centre, 13, QColor(0xFF, 0xB0, 0x20)), QColor(0xD0, 0x80, 0x00), 1);
    // Sunglasses for the summer.
    Shape(p, RoundRect(22, 18.5, 9, 5.5, 2.5).united(RoundRect(33, 18.5, 9, 5.5, 2.5)), QColor(0x22, 0x22, 0x2A));
    Line(p, {30, 20}, {34, 20}, QColor(0x22, 0x22, 0x2A), 1.2);
    QPainterPath smile;
    smile.moveTo(26.5, 28);
    // A quadratic curve goes halfway to its control point, so the smile bottoms out at y 30.25
    // rather than 32.5.
    smile.quadTo(32, 32.5, 37.5, 28);
    Stroke(p, smile, QColor(0x8A, 0x40, 0x00), 1.4);
}

void draw::Cloud(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // The smaller, greyer cloud goes first so that the large one overlaps it and seems nearer.
    Shape(p, CloudPath(26, 2, 0.8), Vertical(0, 20, QColor(0xE8, 0xF0, 0xFA), QColor(0xB8, 0xC8, 0xDA)), c.ink, 1);
    Shape(p, CloudPath(4, 14, 1.3), Vertical(10, 40, Qt::white, QColor(0xD4, 0xE0, 0xEC)), c.ink, 1.1);
}

void draw::Clover(QPainter& p, const MotifColours&, const MotifSubject&) {
    const QColor leaf(0x3C, 0xB0, 0x4A);
    QPainterPath stem;
    stem.moveTo(32, 24);
    stem.cubicTo(33, 34, 38, 40, 44, 44);
    Stroke(p, stem, leaf.darker(140), 2.4);
    for (int i = 0; i < 4; ++i) {
        // Saving and restoring inside the loop makes the turns start afresh: the leaves sit at 45,
        // 135, 225 and 315 degrees. Without it they would add up.
        p.save();
        p.translate(32, 22);
        p.rotate(45 + i * 90);
        // A heart-shaped leaf pointing outward from the middle.
        QPainterPath heart;
        // The leaf is drawn pointing up, with its tip at the origin and the notch at (0, -13). The
        // right half mirrors the left, so edit the control points in pairs.
        heart.moveTo(0, 0);
        heart.cubicTo(-3, -4, -11, -6, -10, -13);
        heart.cubicTo(-9, -18, -2, -18, 0, -13);
        heart.cubicTo(2, -18, 9, -18, 10, -13);
        heart.cubicTo(11, -6, 3, -4, 0, 0);
        Shape(p, heart, Ball(QPointF(0, -10), 12, leaf), leaf.darker(170), 1);
        Line(p, {0, -1}, {0, -11}, leaf.lighter(150), 0.8);
        p.restore();
    }
}

void draw::Flame(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    if (s.title.toLower().contains(u"phoenicis")) {
        // The phoenix: a flaming bird with spread wings.
        QPainterPath bird;
        // The outline is mirrored about x 32: wing tips at 4 and 60, shoulders at 26 and 38. A
        // change on one side needs its twin on the other.
        bird.moveTo(32, 40);
        bird.cubicTo(20, 36, 8, 26, 4, 8);
        bird.cubicTo(12, 16, 20, 18, 26, 20);
        bird.cubicTo(24, 12, 28, 6, 32, 4);
        bird.cubicTo(36, 6, 40, 12, 38, 20);
        bird.cubicTo(44, 18, 52, 16, 60, 8);
        bird.cubicTo(56, 26, 44, 36, 32, 40);
        Shape(p, bird, Vertical(4, 40, QColor(0xFF, 0xE0, 0x50), QColor(0xE8, 0x30, 0x10)), c.ink.darker(150), 1.1);
        QPainterPath tail;
        tail.moveTo(32, 38);
        tail.cubicTo(28, 42, 26, 45, 24, 46);
        // Going back to (32, 38) starts a new subpath, so one stroke draws three separate feathers
        // from a common root.
        tail.moveTo(32, 38);
        tail.lineTo(32, 46);
        tail.moveTo(32, 38);
        tail.cubicTo(36, 42, 38, 45, 40, 46);
        Stroke(p, tail, QColor(0xF0, 0x60, 0x10), 2);
        Shape(p, Ellipse(32, 10, 1.4, 1.4), QColor(0x40, 0x10, 0x00));
        return;
    }
    QPainterPath outer;
    outer.moveTo(32, 45);
    // The outline climbs the left side to a small tongue at (22, 12), dips to (27, 24), rises to
    // the main tip at (31, 1) and comes down the right. The inner flame repeats this shape inside
    // it, with its base one unit higher.
    outer.cubicTo(18, 45, 13, 34, 16, 25);
    outer.cubicTo(18, 19, 22, 18, 22, 12);
    outer.cubicTo(27, 16, 27, 22, 27, 24);
    outer.cubicTo(30, 18, 33, 9, 31, 1);
    outer.cubicTo(40, 8, 49, 18, 48, 31);
    outer.cubicTo(48, 40, 41, 45, 32, 45);
    Shape(p, outer, Vertical(1, 45, QColor(0xFF, 0x9A, 0x1E), QColor(0xE2, 0x24, 0x10)), QColor(0x8A, 0x10, 0x00), 1.1);
    QPainterPath inner;
    inner.moveTo(32, 44);
    inner.cubicTo(24, 44, 22, 37, 25, 31);
    inner.cubicTo(27, 34, 29, 33, 29, 29);
    inner.cubicTo(33, 24, 35, 22, 35, 17);
    inner.cubicTo(41, 24, 41, 32, 40, 37);
    inner.cubicTo(39, 42, 36, 44, 32, 44);
    Shape(p, inner, Vertical(17, 44, QColor(0xFF, 0xF0, 0x8A), QColor(0xFF, 0xB8, 0x20)));
}

void draw::Bolt(QPainter& p, const MotifColours& c, const MotifSubject&) {
    QPainterPath bolt = Polygon({{37, 0}, {16, 26}, {29, 26}, {24, 46}, {48, 17}, {34, 17}, {41, 0}});
    Shape(p, bolt, Vertical(0, 46, QColor(0xFF, 0xF0, 0x70), QColor(0xFF, 0xA8, 0x10)), c.ink.darker(150), 1.4);
    Line(p, {36, 3}, {21, 23}, Alpha(QColor(Qt::white), 170), 1.2);
}

void draw::Meteor(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A glowing rock with a long tail streaking down to the left.
    for (int i = 0; i < 3; ++i)
        Line(p, {44.0 - i * 3, 14.0 + i * 5}, {6.0 + i * 6, 40.0 + i * 2}, Alpha(c.paper, 200 - i * 50), 5.5 - i * 1.5);
    QLinearGradient tail(42, 16, 4, 44);
    // Both stops share the same orange and differ in alpha alone, so the tail fades out without
    // changing hue.
    tail.setColorAt(0, QColor(0xFF, 0xA0, 0x30));
    tail.setColorAt(1, QColor(0xFF, 0xA0, 0x30, 0));
    // The two wide corners lie about 8.6 units from the rock's centre, inside its radius of 9, so
    // the rock drawn next hides the blunt end of the streak.
    QPainterPath streak = Polygon({{38, 8}, {50, 20}, {4, 46}});
    Shape(p, streak, tail);
    Shape(p, Ellipse(45, 13, 9, 9), Ball(QPointF(45, 13), 9, QColor(0xB8, 0x6A, 0x40)), QColor(0x50, 0x24, 0x10), 1);
    Shape(p, Ellipse(47, 10, 2, 1.6), QColor(0x70, 0x3A, 0x20));
    Shape(p, Ellipse(42, 16, 1.6, 1.3), QColor(0x70, 0x3A, 0x20));
    for (const QPointF& at : {QPointF(10, 8), QPointF(22, 4), QPointF(58, 32), QPointF(54, 42)})
        Shape(p, StarPath(at, 2.4, 0.7, 4), Qt::white);
}

void draw::Fish(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    if (s.title.toLower().contains(u"goldfishes")) {
        // Four in a row and one heading off alone, to better waters.
        const QColor gold(0xFF, 0x9A, 0x1A);
        // Odd fish are set 3 units to the right, which staggers the column at x 10 and 13.
        for (int i = 0; i < 4; ++i)
            OneFish(p, {10.0 + (i % 2) * 3, 9.0 + i * 9.5}, 15, 0, gold, QColor(0x9A, 0x40, 0x00));
        OneFish(p, {44, 20}, 22, -12, gold, QColor(0x9A, 0x40, 0x00));
        for (const QPointF& at : {QPointF(58, 8), QPointF(55, 3), QPointF(60, 0.5)})
            Stroke(p, Ellipse(at.x(), at.y() + 2, 1.4, 1.4), Qt::white, 0.8);
        return;
    }
    // Fresh fish on a plate with a slice of lemon.
    Shape(p, Ellipse(32, 28, 30, 15), Vertical(13, 43, Qt::white, QColor(0xD8, 0xDE, 0xE6)), c.ink, 1);
    Stroke(p, Ellipse(32, 28, 24, 11), QColor(0xC8, 0xD0, 0xDA), 0.8);
    OneFish(p, {30, 25}, 40, -6, QColor(0x8F, 0xB4, 0xC8), QColor(0x30, 0x50, 0x66));
    Shape(p, Ellipse(50, 35, 5, 5), QColor(0xFF, 0xE0, 0x3A), QColor(0xB0, 0x90, 0x00), 0.9);
    for (int i = 0; i < 3; ++i)
        Line(p, {50, 35}, Polar({50, 35}, 4.2, i * 60), QColor(0xFF, 0xF6, 0xB0), 0.6);
}

void draw::Paw(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A dog's paw and a cat's smaller one beside it.
    auto print = [&](QPointF at, double size, double angle, const QColor& colour) {
        p.save();
        p.translate(at);
        p.rotate(angle);
        const QColor edge = c.ink.darker(150);
        QPainterPath pad;
        // Pad and toes are given as fractions of the size, so both prints share one shape. With
        // size 26 an outer toe sits 14.3 units to the side and 7.8 above the origin.
        pad.moveTo(0, -size * 0.1);
        pad.cubicTo(size * 0.55, -size * 0.1, size * 0.6, size * 0.55, 0, size * 0.5);
        pad.cubicTo(-size * 0.6, size * 0.55, -size * 0.55, -size * 0.1, 0, -size * 0.1);
        Shape(p, pad, colour, edge, 0.9);
        const QPointF toes[] = {{-0.55, -0.3}, {-0.2, -0.62}, {0.2, -0.62}, {0.55, -0.3}};
        for (const QPointF& toe : toes)
            Shape(p, Ellipse(toe.x() * size, toe.y() * size, size * 0.17, size * 0.22), colour, edge, 0.9);
        p.restore();
    };
    print({22, 22}, 26, -12, QColor(0x7A, 0x4A, 0x2A));
    print({49, 28}, 16, 16, QColor(0x50, 0x52, 0x5A));
}

void draw::Deer(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor fur(0xB0, 0x6A, 0x34);
    const QColor edge = c.ink.darker(160);
    // Antlers first, so the head covers their roots.
    QPainterPath antlers;
    // The side factor of -1 or 1 mirrors the offsets about x 32, so one set of numbers serves both
    // antlers, and likewise the ears and eyes below.
    for (double side : {-1.0, 1.0}) {
        antlers.moveTo(32 + side * 4, 14);
        antlers.cubicTo(32 + side * 8, 8, 32 + side * 14, 6, 32 + side * 18, 1);
        antlers.moveTo(32 + side * 10, 8.5);
        antlers.lineTo(32 + side * 10, 2);
        antlers.moveTo(32 + side * 14.5, 5.5);
        antlers.lineTo(32 + side * 20, 7);
    }
    Stroke(p, antlers, QColor(0x6A, 0x4A, 0x2A), 2.2);
    for (double side : {-1.0, 1.0}) {
        QPainterPath ear = Ellipse(0, 0, 7, 3.2);
        p.save();
        p.translate(32 + side * 12, 17);
        // Turning by side × 25 makes the outer ends of both ears droop. They are painted before
        // the head, which covers their inner ends.
        p.rotate(side * 25);
        Shape(p, ear, fur, edge, 1);
        Shape(p, Ellipse(0, 0, 4.5, 1.6), QColor(0xF0, 0xC0, 0xA0));
        p.restore();
    }
    QPainterPath head;
    head.moveTo(32, 13);
    head.cubicTo(40, 13, 42, 20, 40, 27);
    head.cubicTo(38, 34, 36, 42, 32, 43);
    head.cubicTo(28, 42, 26, 34, 24, 27);
    head.cubicTo(22, 20, 24, 13, 32, 13);
    Shape(p, head, Vertical(13, 43, fur.lighter(115), fur.darker(110)), edge, 1.1);
    Shape(p, Ellipse(32, 37, 5, 5.5), QColor(0xF4, 0xE2, 0xD0));
    Shape(p, Ellipse(32, 40.5, 2.6, 1.8), QColor(0x22, 0x1A, 0x18));
    for (double side : {-1.0, 1.0}) {
        Shape(p, Ellipse(32 + side * 5, 24, 2.2, 2.6), QColor(0x1A, 0x14, 0x12));
        // The glint is shifted left in both eyes, not mirrored, so that the light seems to come
        // from one direction.
        Shape(p, Ellipse(32 + side * 5 - 0.6, 23.2, 0.7, 0.7), Qt::white);
    }
}

void draw::Grass(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A swatch of turf: a sample tile with blades standing out of it.
    Shape(p, RoundRect(4, 30, 56, 14, 3), Vertical(30, 44, QColor(0x5A, 0x3C, 0x24), QColor(0x3A, 0x26, 0x16)), c.ink,
          1);
    const QColor greens[] = {QColor(0x3C, 0x9E, 0x2E), QColor(0x5C, 0xC0, 0x3A), QColor(0x2A, 0x80, 0x24),
                             QColor(0x7A, 0xD0, 0x4C)};
    std::uint32_t v = s.variant;
    for (int i = 0; i < 26; ++i) {
        // A small number generator seeded by the variant, so a given variant grows the same turf
        // on each run. Unsigned arithmetic wraps on overflow, which the step relies on. With
        // variant 0 the first value is 12345, giving x 6, height 16, lean 2 and the last green.
        v = v * 1103515245u + 12345u;
        const double x = 6 + i * 2.0 + (v >> 16) % 3 * 0.5;
        const double height = 16 + (v >> 8) % 16;
        // The remainder is unsigned, so it becomes a double before 4 is taken off; otherwise a
        // remainder of 0 to 3 would wrap to a huge number. The lean runs from -4 to 4.
        const double lean = static_cast<double>((v >> 4) % 9) - 4;
        QPainterPath blade;
        // Blades are rooted at y 33, three units below the top of the soil, so they seem to grow
        // out of it.
        blade.moveTo(x - 1.4, 33);
        blade.quadTo(x + lean * 0.3, 33 - height * 0.6, x + lean, 33 - height);
        blade.quadTo(x + lean * 0.3 + 0.6, 33 - height * 0.6, x + 1.4, 33);
        blade.closeSubpath();
        Shape(p, blade, greens[(v >> 12) % 4]);
    }
}

void draw::Globe(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QPointF centre(32, 23);
    Shape(p, Ellipse(32, 23, 20, 20), Ball(centre, 20, QColor(0x2E, 0x8B, 0xE0)), c.ink.darker(160), 1.2);
    // Land masses, invented: two continents and an island.
    QPainterPath land;
    land.moveTo(18, 12);
    land.cubicTo(24, 7, 31, 9, 30, 15);
    land.cubicTo(29, 20, 24, 19, 25, 25);
    land.cubicTo(26, 31, 21, 35, 18, 31);
    land.cubicTo(14, 26, 13, 17, 18, 12);
    land.moveTo(36, 16);
    land.cubicTo(42, 12, 50, 16, 50, 23);
    land.cubicTo(50, 30, 44, 37, 39, 35);
    land.cubicTo(35, 33, 40, 27, 36, 24);
    land.cubicTo(33, 22, 32, 18, 36, 16);
    land.addEllipse(QPointF(32, 38), 3, 1.8);
    p.save();
    // The clip keeps land and grid lines inside the ball. It is set between save and restore
    // because the signal arcs below lie partly outside the ball.
    p.setClipPath(Ellipse(32, 23, 20, 20));
    Shape(p, land, QColor(0x5C, 0xC0, 0x4A), QColor(0x2A, 0x70, 0x24), 0.8);
    Stroke(p, Ellipse(32, 23, 9, 20), Alpha(QColor(Qt::white), 90), 0.8);
    Line(p, {12, 23}, {52, 23}, Alpha(QColor(Qt::white), 90), 0.8);
    p.restore();
    // Signals round it: the communication.
    for (int i = 0; i < 3; ++i) {
        const double r = 4 + i * 3.5;
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 230 - i * 50), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // From -30 degrees, 120 degrees counter-clockwise ends at straight up, so the arcs open to
        // the upper right, away from the globe. Their radii are 4, 7.5 and 11, about the dot at
        // (50, 7).
        p.drawArc(QRectF(50 - r, 7 - r, 2 * r, 2 * r), -30 * 16, 120 * 16);
    }
    Shape(p, Ellipse(50, 7, 1.8, 1.8), Qt::white);
}
