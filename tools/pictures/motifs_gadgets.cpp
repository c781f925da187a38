// Trovella thumbnail maker: games and gadgets.
#include "motif_kit.h"

using namespace kit;

namespace {

// Paints the motifs for games and gadgets with fixed coordinates inside the 64 × 46 motif box.
// Shapes go down from back to front, so the order of the calls decides what hides what, and moving
// one changes the picture. Objects mostly have their own fixed colours, while the thumbnail's ink,
// ground and pop tie outlines and some surfaces to the entry. Car, Golf and Tablet look for words
// in the title to pick a version, and Phone colours its tiles from the variant. Die and Screen are
// shared pieces that restore the painter themselves; Plane leaves that to DrawMotif.
const QColor kOlive(0x6E, 0x7D, 0x3C);

// Draws in coordinates whose origin is the die's centre, so every measure scales with `size`.
// `pips` must be 1 to 6: it picks the layout by `pips - 1` without a check.
void Die(QPainter& p, QPointF centre, double size, double angle, const QColor& face, const QColor& pip, int pips,
         const QColor& edge) {
    p.save();
    // Moving before turning makes the die spin about its own centre rather than about the
    // painter's origin.
    p.translate(centre);
    p.rotate(angle);
    const double h = size / 2;
    Shape(p, RoundRect(-h, -h, size, size, size * 0.2), Diagonal({-h, -h}, {h, h}, face.lighter(115), face.darker(115)),
          edge, 1);
    // Distance of the outer pips from the middle lines. For a size of 24 it is 6.48, with pips of
    // radius 2.16, which leaves them well inside the half side of 12.
    const double o = size * 0.27;
    const QList<QPointF> layouts[] = {{{0, 0}},
                                      {{-o, -o}, {o, o}},
                                      {{-o, -o}, {0, 0}, {o, o}},
                                      {{-o, -o}, {o, -o}, {-o, o}, {o, o}},
                                      {{-o, -o}, {o, -o}, {0, 0}, {-o, o}, {o, o}},
                                      {{-o, -o}, {o, -o}, {-o, 0}, {o, 0}, {-o, o}, {o, o}}};
    for (const QPointF& at : layouts[pips - 1])
        Shape(p, Ellipse(at.x(), at.y(), size * 0.09, size * 0.09), pip);
    p.restore();
}

// Paints a small landscape, with a play button over it if asked. The sun and peaks sit at fixed
// distances from the edges rather than scaling, so the screen should be more than 32 units wide
// for the ridge to run from left to right.
void Screen(QPainter& p, const QRectF& screen, bool play) {
    Shape(p, RoundRect(screen.x(), screen.y(), screen.width(), screen.height(), 1),
          Vertical(screen.top(), screen.bottom(), QColor(0x8E, 0xD0, 0xFF), QColor(0xDA, 0xF0, 0xFF)));
    p.save();
    // Keeps the scenery within the screen if a smaller rectangle is passed; it is lifted again
    // before the button is drawn.
    p.setClipRect(screen);
    const double b = screen.bottom();
    Shape(p, Ellipse(screen.right() - 9, screen.top() + 7, 3.5, 3.5), QColor(0xFF, 0xD2, 0x3F));
    Shape(p,
          Polygon({{screen.left(), b},
                   {screen.left() + 14, b - 14},
                   {screen.left() + 24, b - 6},
                   {screen.left() + 32, b - 12},
                   {screen.right(), b - 2},
                   {screen.right(), b}}),
          QColor(0x4B, 0xA8, 0x4B));
    p.restore();
    if (play) {
        const QPointF centre = screen.center();
        Shape(p, Ellipse(centre.x(), centre.y(), 7, 7), Alpha(Qt::black, 110), Qt::white, 1.2);
        // The triangle reaches 3.8 to the right but only 2.2 to the left, which puts its centre of
        // mass close to the middle of the disc, so it looks centred.
        Shape(p, Polygon({centre + QPointF(-2.2, -3.6), centre + QPointF(3.8, 0), centre + QPointF(-2.2, 3.6)}),
              Qt::white);
    }
}

} // namespace

void draw::Gamepad(QPainter& p, const MotifColours& c, const MotifSubject&) {
    QPainterPath body = RoundRect(10, 11, 44, 22, 11);
    // Joining the grips to the body makes one path with a single outer outline; drawn separately,
    // their outlines would cross the body.
    body = body.united(Ellipse(17, 30, 9, 10)).united(Ellipse(47, 30, 9, 10));
    Shape(p, body, Vertical(10, 40, QColor(0x56, 0x5D, 0x6B), QColor(0x26, 0x2A, 0x33)), c.ink.darker(150), 1.2);
    // Cross keys on the left, four buttons on the right.
    QPainterPath cross = RoundRect(14, 19.5, 13, 4.5, 1).united(RoundRect(18.25, 15.25, 4.5, 13, 1));
    Shape(p, cross, QColor(0xE8, 0xEC, 0xF2));
    // Top, right, bottom and left of a diamond around (46, 22), each 4.5 away. The colours below
    // follow the same order, as the loop pairs them by index.
    const QPointF buttons[] = {{46, 17.5}, {50.5, 22}, {46, 26.5}, {41.5, 22}};
    const QColor colours[] = {QColor(0x4C, 0xD1, 0x6A), QColor(0xFF, 0x5A, 0x4F), QColor(0x4F, 0x9B, 0xFF),
                              QColor(0xFF, 0xD1, 0x3B)};
    for (int i = 0; i < 4; ++i)
        Shape(p, Ellipse(buttons[i].x(), buttons[i].y(), 2.6, 2.6), Ball(buttons[i], 2.6, colours[i]));
    Shape(p, RoundRect(28, 24, 3.2, 2, 1), QColor(0x9A, 0xA3, 0xB2));
    Shape(p, RoundRect(33, 24, 3.2, 2, 1), QColor(0x9A, 0xA3, 0xB2));
    Line(p, {16, 13}, {48, 13}, Alpha(Qt::white, 60), 1);
}

void draw::Crosshair(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QPointF centre(32, 23);
    // The first pass lays everything down dark and wide, the second white and narrower, leaving a
    // dark rim of (5.2 - 2.8) / 2 = 1.2 on each side. The whole dark pass has to come first, or
    // the dark ticks would cut across the white rings.
    for (int pass = 0; pass < 2; ++pass) {
        const QColor colour = pass == 0 ? c.ink.darker(130) : QColor(Qt::white);
        const double width = pass == 0 ? 5.2 : 2.8;
        QPainterPath rings;
        rings.addEllipse(centre, 18, 18);
        rings.addEllipse(centre, 9, 9);
        Stroke(p, rings, colour, width);
        // Each of the four ticks crosses the outer ring, from 4 units outside it to 5 units
        // inside, and stops short of the inner one.
        Line(p, {32, 1}, {32, 10}, colour, width);
        Line(p, {32, 36}, {32, 45}, colour, width);
        Line(p, {10, 23}, {19, 23}, colour, width);
        Line(p, {45, 23}, {54, 23}, colour, width);
    }
    Shape(p, Ellipse(32, 23, 3.2, 3.2), QColor(0xFF, 0x3B, 0x30), Qt::white, 1);
}

// The plane is laid out nose up around the origin, then moved to the middle of the box and tilted.
// A negative angle turns anticlockwise, so the nose points to the upper left.
void draw::Plane(QPainter& p, const MotifColours& c, const MotifSubject&) {
    p.translate(32, 23);
    p.rotate(-35);
    const QColor body = kOlive;
    const QColor edge = c.ink.darker(140);
    // Wings and tail first, the body over them.
    Shape(p, Polygon({{-3, -6}, {-29, 1}, {-29, 5}, {-3, 4}, {3, 4}, {29, 5}, {29, 1}, {3, -6}}),
          Vertical(-6, 5, body.lighter(125), body), edge, 1);
    Shape(p, Polygon({{-2, 14}, {-11, 18}, {-11, 20.5}, {-2, 19}, {2, 19}, {11, 20.5}, {11, 18}, {2, 14}}), body, edge,
          1);
    Shape(p, Ellipse(0, 2, 4.2, 19), Diagonal({-4, 0}, {4, 0}, body.lighter(140), body.darker(115)), edge, 1);
    Shape(p, Ellipse(0, -6, 2.2, 4.5), QColor(0x9F, 0xD8, 0xF5), edge, 0.8); // canopy
    Shape(p, Ellipse(0, -17.5, 2.2, 2.2), QColor(0x44, 0x44, 0x44));
    // Opacity belongs to the painter, not to the brush, so it is set back to 1 before the wing
    // markings, which are meant to be solid.
    p.setOpacity(0.55);
    Shape(p, Ellipse(0, -18.5, 9, 1.6), QColor(0xDD, 0xDD, 0xDD)); // the propeller's blur
    p.setOpacity(1);
    for (double x : {-19.0, 19.0}) {
        Shape(p, Ellipse(x, 2, 3.6, 3.6), Qt::white);
        Shape(p, Ellipse(x, 2, 2.2, 2.2), QColor(0xE0, 0x3A, 0x2F));
    }
}

void draw::Tank(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor edge = c.ink.darker(150);
    // The barrel is painted before the turret so that the turret covers its inner end. The dark
    // line is 4.2 wide and the olive one over it 2.4, which leaves an edge of 0.9 on both sides.
    Line(p, {34, 17}, {61, 13}, edge, 4.2, Qt::FlatCap); // barrel
    Line(p, {34, 17}, {61, 13}, kOlive.lighter(120), 2.4, Qt::FlatCap);
    Shape(p, RoundRect(59, 11, 4, 5, 1), kOlive.darker(120), edge, 0.8);
    Shape(p, Polygon({{6, 30}, {12, 22}, {52, 22}, {58, 30}}), Vertical(22, 30, kOlive.lighter(130), kOlive), edge, 1);
    QPainterPath turret;
    turret.moveTo(19, 23);
    turret.cubicTo(19, 12, 24, 10, 32, 10);
    turret.cubicTo(41, 10, 44, 14, 45, 23);
    turret.closeSubpath();
    Shape(p, turret, Vertical(10, 23, kOlive.lighter(140), kOlive), edge, 1);
    // The radius is half the height of 13, which makes the ends full half circles. The track
    // overlaps the hull's lower edge by one unit, so no gap shows.
    Shape(p, RoundRect(4, 29, 56, 13, 6.5), QColor(0x2E, 0x2F, 0x2B), edge, 1);
    // Centres run from 10.5 to 53.5 in steps of 8.6; with a radius of 3.4 the wheels span 7.1 to
    // 56.9, inside the track's 4 to 60.
    for (int i = 0; i < 6; ++i)
        Shape(p, Ellipse(10.5 + i * 8.6, 35.5, 3.4, 3.4),
              Ball(QPointF(10.5 + i * 8.6, 35.5), 3.4, QColor(0x8A, 0x8E, 0x80)));
    Shape(p, StarPath({32, 17}, 3.2, 1.3, 5), Qt::white);
}

// The words are sought anywhere in the title, even within a longer word, unlike the whole-word
// match that chooses the motif. The two flags are independent: "rover" sets the body's shape and
// "police" the markings, and with both the police paint wins.
void draw::Car(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const QString lower = s.title.toLower();
    const bool police = lower.contains(u"police");
    const bool boxy = lower.contains(u"rover");
    const QColor edge = c.ink.darker(160);
    QPainterPath body;
    QColor paint = police ? QColor(0x22, 0x24, 0x2A) : boxy ? QColor(0x2F, 0x5D, 0x48) : QColor(0xD8, 0x32, 0x2A);
    // Both outlines end at nearly the same height and width, so the lamp, wheels and police
    // markings further down serve either body without adjustment.
    if (boxy) {
        body.moveTo(4, 34);
        body.lineTo(4, 24);
        body.lineTo(12, 22);
        body.lineTo(17, 10);
        body.lineTo(50, 10);
        body.lineTo(55, 21);
        body.lineTo(60, 23);
        body.lineTo(60, 34);
        body.closeSubpath();
    } else {
        body.moveTo(3, 33);
        body.cubicTo(3, 26, 6, 23, 14, 22);
        body.lineTo(21, 13);
        body.cubicTo(30, 11, 38, 11, 44, 13);
        body.lineTo(52, 22);
        body.cubicTo(59, 23, 61, 26, 61, 33);
        body.closeSubpath();
    }
    Shape(p, body, Vertical(10, 34, paint.lighter(150), paint), edge, 1.2);
    if (police) // the lower half of a patrol car is white
        Shape(p, RoundRect(5, 26, 54, 7, 2), QColor(0xF2, 0xF2, 0xF2));
    // Two panes with a gap of 3 units for the pillar between them. Since they do not touch, the
    // union only gathers them in one path, to be filled and outlined in one call.
    QPainterPath windows = boxy ? Polygon({{19, 12.5}, {32, 12.5}, {32, 21}, {15, 21}})
                                      .united(Polygon({{35, 12.5}, {48, 12.5}, {52, 21}, {35, 21}}))
                                : Polygon({{22.5, 15}, {31, 14}, {31, 21.5}, {17, 21.5}})
                                      .united(Polygon({{34, 14}, {42.5, 15}, {48, 21.5}, {34, 21.5}}));
    Shape(p, windows, Vertical(12, 22, QColor(0xCF, 0xEE, 0xFF), QColor(0x7F, 0xB5, 0xD6)), edge, 0.8);
    if (police) {
        Shape(p, RoundRect(24, 7.5, 6, 3.5, 1), QColor(0xFF, 0x33, 0x33));
        Shape(p, RoundRect(34, 7.5, 6, 3.5, 1), QColor(0x33, 0x77, 0xFF));
        // Sits on the white panel, so it has to come after it.
        Shape(p, StarPath({45, 29}, 3, 1.3, 5), QColor(0xF5, 0xC5, 0x2A));
    }
    Shape(p, RoundRect(56, 24, 4, 3, 1), QColor(0xFF, 0xF3, 0xB0));
    // Drawn late so that the tyres cover the body's lower edge and, on a police car, the white
    // panel.
    for (double x : {15.0, 49.0}) {
        Shape(p, Ellipse(x, 34, 7, 7), QColor(0x22, 0x22, 0x22));
        Shape(p, Ellipse(x, 34, 3.5, 3.5), Ball(QPointF(x, 34), 3.5, QColor(0xC8, 0xCC, 0xD2)));
    }
}

void draw::Golf(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const QColor grass(0x4C, 0xB0, 0x3C);
    // "club" anywhere in the title, "clubs" included, gives the still life of ball and iron; other
    // titles get the green with its flag.
    if (s.title.toLower().contains(u"club")) {
        // A ball on its tee and an iron laid against it.
        Shape(p, Ellipse(32, 42, 30, 6), Vertical(36, 48, grass.lighter(120), grass.darker(120)));
        Line(p, {48, 2}, {30, 37}, QColor(0x55, 0x58, 0x60), 2.6);
        Shape(p, Polygon({{27, 35}, {38, 37}, {37, 42}, {24, 40}}),
              Diagonal({24, 36}, {38, 42}, QColor(0xF2, 0xF4, 0xF7), QColor(0x8C, 0x93, 0x9E)), c.ink, 0.8);
        Line(p, {47, 2}, {50.5, 10}, QColor(0x22, 0x22, 0x22), 3.6);
        Shape(p, Polygon({{16, 41}, {20, 41}, {19, 35}, {17, 35}}), QColor(0xF6, 0xF0, 0xE0));
        Shape(p, Ellipse(18, 29, 7, 7), Ball(QPointF(18, 29), 7, QColor(0xF2, 0xF2, 0xF2)), c.ink, 0.6);
        // Five dimples in rows of three: the first three at y 27, the other two at 30.5, with x
        // starting again at 15.
        for (int i = 0; i < 5; ++i)
            Shape(p, Ellipse(15 + (i % 3) * 3, 27 + (i / 3) * 3.5, 0.8, 0.8), QColor(0xC0, 0xC0, 0xC0));
        return;
    }
    Shape(p, Ellipse(32, 41, 31, 8), Vertical(33, 48, grass.lighter(125), grass.darker(115)), grass.darker(150), 1);
    // The hole goes down before the pole, whose foot then stands visibly in it.
    Shape(p, Ellipse(40, 39, 5, 1.8), QColor(0x1E, 0x2A, 0x16));
    Line(p, {40, 39}, {40, 6}, QColor(0xF4, 0xF4, 0xF4), 1.6);
    Shape(p, Polygon({{40.8, 6}, {56, 10.5}, {40.8, 15}}), QColor(0xF5, 0x3B, 0x30), QColor(0xA0, 0x1A, 0x12), 0.8);
    Shape(p, Ellipse(20, 37, 4.5, 4.5), Ball(QPointF(20, 37), 4.5, QColor(0xF4, 0xF4, 0xF4)), c.ink, 0.6);
    // A dotted line: the putt's way to the hole.
    p.setPen(QPen(Qt::white, 1.1, Qt::DotLine, Qt::RoundCap));
    // Uses the painter directly because kit::Line sets a solid pen of its own. The ends, 25 and
    // 34, stay between the ball's right side at 24.5 and the hole's left side at 35.
    p.drawLine(QPointF(25, 38.5), QPointF(34, 39));
}

void draw::Platformer(QPainter& p, const MotifColours&, const MotifSubject&) {
    const QColor brick(0xB8, 0x62, 0x2C);
    const QColor top(0x5C, 0xC8, 0x3C);
    // One brick slab with turf on top. The turf is painted after the slab and juts out by half a
    // unit on each side, hiding the slab's upper edge; the joints start below it.
    auto platform = [&](double x, double y, double w) {
        Shape(p, RoundRect(x, y, w, 8, 1), Vertical(y, y + 8, brick.lighter(115), brick.darker(115)), brick.darker(170),
              0.8);
        Shape(p, RoundRect(x - 0.5, y - 1, w + 1, 3.5, 1.5), top, top.darker(150), 0.8);
        // Joints come every 6 units, and the bound keeps one from falling on the right edge: for x
        // 2 and width 30 they stand at 8, 14, 20 and 26, while 32 is refused.
        for (double bx = x + 6; bx < x + w - 1; bx += 6)
            Line(p, {bx, y + 3}, {bx, y + 8}, brick.darker(150), 0.7);
    };
    platform(2, 37, 30);
    platform(36, 26, 26);
    // The question block and a coin above it.
    Shape(p, RoundRect(10, 13, 10, 10, 1.5), Vertical(13, 23, QColor(0xFF, 0xD4, 0x4A), QColor(0xE0, 0x9A, 0x10)),
          QColor(0x8A, 0x52, 0x00), 0.9);
    // The same rectangle as the block, so the sign is centred on it.
    Text(p, QRectF(10, 13, 10, 10), QStringLiteral("?"), 8, true, QColor(0x8A, 0x52, 0x00));
    Shape(p, Ellipse(48, 9, 3.2, 4.2), Ball(QPointF(48, 9), 4.2, QColor(0xFF, 0xC8, 0x2A)), QColor(0x9A, 0x62, 0x00),
          0.8);
    // The hero, mid-jump.
    Shape(p, RoundRect(24, 20, 9, 10, 2.5), QColor(0xE8, 0x3A, 0x3A), QColor(0x70, 0x10, 0x10), 0.9);
    Shape(p, Ellipse(28.5, 17, 5, 4.6), QColor(0xFF, 0xD9, 0xB0), QColor(0x70, 0x40, 0x20), 0.8);
    // The eye lies right of the head's middle, so the hero faces the higher platform. The cap
    // comes last, to cover the top of the head.
    Shape(p, Ellipse(30.2, 16.5, 0.9, 1.2), Qt::black);
    Shape(p, RoundRect(23.5, 11.8, 10, 3.2, 1.4), QColor(0xE8, 0x3A, 0x3A));
}

void draw::Dice(QPainter& p, const MotifColours& c, const MotifSubject&) {
    Die(p, {23, 25}, 24, -14, QColor(0xF7, 0xF7, 0xF2), QColor(0x22, 0x22, 0x22), 5, c.ink);
    // The red die is drawn second because the two overlap, and it is to lie in front. The opposite
    // tilts make them look thrown.
    Die(p, {44, 21}, 21, 17, QColor(0xE5, 0x35, 0x35), Qt::white, 3, c.ink);
}

void draw::Robot(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor steel(0x8C, 0x7C, 0xB8);
    const QColor edge = c.ink.darker(170);
    // An angular helmet with a crest, a visor and cheek plates.
    QPainterPath helmet =
        Polygon({{32, 1}, {44, 6}, {50, 18}, {47, 33}, {40, 44}, {24, 44}, {17, 33}, {14, 18}, {20, 6}});
    Shape(p, helmet, Diagonal({14, 0}, {50, 44}, steel.lighter(150), steel.darker(160)), edge, 1.2);
    Shape(p, Polygon({{32, 2}, {36, 6}, {34, 18}, {30, 18}, {28, 6}}), steel.lighter(170), edge, 0.8);
    Shape(p, Polygon({{18, 20}, {30, 22}, {32, 25}, {34, 22}, {46, 20}, {44, 26}, {20, 26}}),
          Vertical(20, 26, QColor(0xFF, 0x70, 0x50), QColor(0xD0, 0x10, 0x10)), edge, 0.8);
    Shape(p, Polygon({{24, 31}, {40, 31}, {37, 41}, {27, 41}}), QColor(0x4A, 0x44, 0x5E), edge, 0.8);
    // Three bars at 28.5, 32 and 35.5, centred on the same axis.
    for (int i = 0; i < 3; ++i)
        Line(p, {28.5 + i * 3.5, 33}, {28.5 + i * 3.5, 39}, steel.lighter(150), 1);
    // The cheek plates reuse the helmet's corners, such as (14, 18) and (17, 33), so that they
    // join it without a gap.
    Shape(p, Polygon({{14, 18}, {9, 26}, {17, 33}}), steel.darker(120), edge, 0.8);
    Shape(p, Polygon({{50, 18}, {55, 26}, {47, 33}}), steel.darker(120), edge, 0.8);
}

void draw::Phone(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    Shape(p, RoundRect(20, 1, 24, 44, 5), Vertical(1, 45, QColor(0x3B, 0x3F, 0x47), QColor(0x15, 0x17, 0x1B)),
          c.ink.darker(170), 1);
    Shape(p, RoundRect(22.5, 6, 19, 33, 1), Vertical(6, 39, c.ground.lighter(150), c.ground.darker(110)));
    Shape(p, Ellipse(32, 42, 1.8, 1.8), QColor(0x55, 0x5A, 0x66));
    Line(p, {29.5, 3.5}, {34.5, 3.5}, QColor(0x66, 0x6A, 0x75), 1);
    // Application tiles in a grid; a few are coloured from the entry's own hash.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            // Each tile reads the variant shifted by its own place, 0 to 11. Row and column are
            // added so that tiles differ even for a variant of 0. For variant 100 at row 1, column
            // 2, the shift is 5, v is 3, and Bright gets 3 + 1 + 4 = 8, its entry 2.
            const std::uint32_t v = s.variant >> ((row * 3 + col) % 24);
            const QColor tile = Bright(v + row + col * 2);
            // The grid ends at x 39.8 and y 32.2, inside the screen's 41.5 and 39; a further row
            // would just fit, a further column would not.
            Shape(p, RoundRect(24.2 + col * 5.6, 8 + row * 6.6, 4.4, 4.4, 1.1), Vertical(0, 0, tile, tile));
        }
}

void draw::Tablet(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    Shape(p, RoundRect(5, 4, 54, 38, 5), Vertical(4, 42, QColor(0x3B, 0x3F, 0x47), QColor(0x15, 0x17, 0x1B)),
          c.ink.darker(170), 1);
    Shape(p, Ellipse(56, 23, 1.4, 1.4), QColor(0x55, 0x5A, 0x66));
    const QRectF screen(9, 8, 43, 30);
    // Checked first, so a title with both "ebook" and "commercial" shows the open pages and no
    // play button.
    if (s.title.toLower().contains(u"ebook")) {
        Shape(p, RoundRect(9, 8, 43, 30, 1), QColor(0xFB, 0xF6, 0xE8));
        Line(p, {30.5, 9}, {30.5, 37}, QColor(0xC8, 0xB8, 0x96), 0.8);
        for (int i = 0; i < 5; ++i) {
            Line(p, {12, 12.5 + i * 5}, {28, 12.5 + i * 5}, QColor(0x8A, 0x80, 0x70), 1.2);
            // Lines on the right page end at 49 and 44 by turns, giving a ragged margin.
            Line(p, {33, 12.5 + i * 5}, {49.0 - (i % 2) * 5, 12.5 + i * 5}, QColor(0x8A, 0x80, 0x70), 1.2);
        }
        return;
    }
    // "commercial" in the title adds the play button.
    Screen(p, screen, s.title.toLower().contains(u"commercial"));
}

void draw::Monitor(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // The stand goes first; the case then covers its top unit, so the two look joined.
    Shape(p, Polygon({{26, 37}, {38, 37}, {41, 44}, {23, 44}}),
          Vertical(37, 44, QColor(0xB8, 0xBE, 0xC8), QColor(0x7A, 0x80, 0x8C)), c.ink, 0.8);
    Shape(p, RoundRect(4, 2, 56, 36, 3), Vertical(2, 38, QColor(0x4A, 0x4F, 0x59), QColor(0x1C, 0x1F, 0x25)),
          c.ink.darker(160), 1);
    Shape(p, RoundRect(7.5, 5.5, 49, 27, 1), QColor(0xF4, 0xF6, 0xFA));
    // A reader window: a side bar of chapters and a page of text.
    Shape(p, RoundRect(7.5, 5.5, 49, 4, 0.5), c.pop.darker(110));
    Shape(p, RoundRect(9, 11, 11, 20, 1), QColor(0xDD, 0xE3, 0xEC));
    for (int i = 0; i < 4; ++i)
        Line(p, {11, 14 + i * 4.5}, {18, 14 + i * 4.5}, QColor(0x90, 0x98, 0xA8), 1.2);
    // The fifth line stops at 42 instead of 53, like the end of a paragraph.
    for (int i = 0; i < 5; ++i)
        Line(p, {23, 13.0 + i * 4}, {i == 4 ? 42.0 : 53.0, 13.0 + i * 4}, QColor(0x55, 0x5C, 0x6A), 1.3);
}

void draw::Cd(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // The open case behind, the disc half out of it.
    Shape(p, RoundRect(4, 5, 36, 36, 2), Vertical(5, 41, QColor(0xE4, 0xEE, 0xF6, 230), QColor(0xA8, 0xBC, 0xCC, 230)),
          c.ink, 1);
    Shape(p, RoundRect(7, 8, 30, 30, 1), Vertical(8, 38, c.pop.lighter(130), c.pop.darker(130)));
    Text(p, QRectF(7, 8, 30, 30), QStringLiteral("CD"), 11, true, Qt::white);
    // Centred on the disc, so the colours run round it as reflections do.
    QConicalGradient sheen(QPointF(42, 25), 30);
    const QColor bands[] = {QColor(0xE8, 0xEC, 0xF0), QColor(0xF8, 0xC8, 0xE8), QColor(0xC8, 0xE8, 0xFF),
                            QColor(0xE8, 0xFF, 0xC8), QColor(0xE8, 0xEC, 0xF0)};
    // Five stops at 0, 0.25, 0.5, 0.75 and 1. The first and last colours are equal, so no seam
    // shows where the circle closes.
    for (int i = 0; i < 5; ++i)
        sheen.setColorAt(i / 4.0, bands[i]);
    // The hole is cut out of the path instead of painted over, so whatever lies beneath shows
    // through.
    QPainterPath disc = Ellipse(42, 25, 19, 19).subtracted(Ellipse(42, 25, 2.5, 2.5));
    Shape(p, disc, sheen, QColor(0x88, 0x90, 0x98), 0.8);
    Stroke(p, Ellipse(42, 25, 6.5, 6.5), QColor(0xB8, 0xC0, 0xC8), 1);
}

void draw::Cart(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor metal(0x4A, 0x52, 0x60);
    // Goods in the basket: a box, a crate and a bottle.
    Shape(p, RoundRect(19, 8, 11, 11, 1), QColor(0xF5, 0xA6, 0x23), c.ink, 0.8);
    Shape(p, RoundRect(30, 4, 10, 15, 1), QColor(0x4F, 0x9B, 0xFF), c.ink, 0.8);
    Shape(p, RoundRect(41, 10, 9, 9, 1), QColor(0x4C, 0xD1, 0x6A), c.ink, 0.8);
    QPainterPath basket = Polygon({{12, 16}, {57, 16}, {52, 33}, {17, 33}});
    // The white is partly transparent, so the goods painted earlier still show faintly behind the
    // basket's front.
    Shape(p, basket, Alpha(Qt::white, 200), metal, 1.8);
    // The ribs divide the top edge of 45 and the bottom edge of 35 into five equal parts, hence
    // steps of 9 and 7, and so they lean in with the sides.
    for (int i = 1; i < 5; ++i)
        Line(p, {12 + i * 9.0, 16}, {17 + i * 7.0, 33}, metal, 1);
    Line(p, {14, 24.5}, {55, 24.5}, metal, 1);
    // An open path from the grip down the basket's side and along the base; Stroke clears the
    // brush, so the bend is not filled.
    QPainterPath handle;
    handle.moveTo(3, 9);
    handle.lineTo(9, 9);
    handle.lineTo(17, 33);
    handle.lineTo(16, 38);
    handle.lineTo(53, 38);
    Stroke(p, handle, metal, 2.2);
    for (double x : {21.0, 49.0})
        Shape(p, Ellipse(x, 42, 3.2, 3.2), QColor(0x22, 0x22, 0x22), Qt::white, 1);
}
