// Trovella thumbnail maker: sound and film.
#include "motif_kit.h"

#include <cmath>
#include <numbers>

using namespace kit;

namespace {

// Paints sound, film and light-effect pictures, about 64 by 46 units with y growing downward, by
// stacking shapes from back to front on the painter passed in. Repeated parts such as reel holes,
// specks and rays are placed round a centre by a degrees-to-point helper: 0 points right, 90 down
// and -90 up. Methods that rotate, clip or lower the opacity put the painter back before they
// finish, because later drawing uses the same one. Several read the lower-cased title for a
// variant, and the particle and logo pictures also depend on the subject's variant or index
// number.
QPointF Polar(QPointF centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

// The head is tilted in a rotated frame that is undone before the stem, which therefore stands
// upright. The stem runs 0.55 of size to the right and up to 2.3 sizes above the head's centre:
// for size 8 at (18, 36) its top is (22.4, 17.6). Beams and flags drawn by the caller rely on
// those factors.
void Note(QPainter& p, QPointF head, double size, const QColor& colour, const QColor& edge) {
    p.save();
    p.translate(head);
    p.rotate(-20);
    Shape(p, Ellipse(0, 0, size * 0.62, size * 0.44), colour, edge, 0.9);
    p.restore();
    Line(p, head + QPointF(size * 0.55, -size * 0.1), head + QPointF(size * 0.55, -size * 2.3), edge, 1.6);
}

// Moves the origin to the strip's centre so that holes and frames can be laid out evenly before
// tilting. The strip is 68 long, so at a small tilt its ends run past both sides of a 64 wide
// picture and it seems to continue.
void FilmStrip(QPainter& p, double y, double angle, const QColor& edge) {
    p.save();
    p.translate(32, y);
    p.rotate(angle);
    Shape(p, RoundRect(-34, -10, 68, 20, 1.5), QColor(0x1E, 0x1F, 0x24), edge, 0.8);
    for (int i = 0; i < 12; ++i) {
        Shape(p, RoundRect(-32 + i * 5.6, -8.6, 2.8, 2.2, 0.5), QColor(0xE8, 0xE8, 0xE8));
        Shape(p, RoundRect(-32 + i * 5.6, 6.4, 2.8, 2.2, 0.5), QColor(0xE8, 0xE8, 0xE8));
    }
    for (int i = 0; i < 3; ++i)
        Shape(p, RoundRect(-31 + i * 21.5, -5, 19, 10, 0.8),
              Vertical(-5, 5, QColor::fromHsv(200 + i * 40, 120, 255), QColor::fromHsv(220 + i * 40, 200, 200)));
    p.restore();
}

} // namespace

void draw::Notes(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor edge = c.ink.darker(140);
    // Two quavers beamed together and a single one.
    Note(p, {18, 36}, 8, Qt::white, edge);
    Note(p, {36, 32}, 8, Qt::white, edge);
    // The beam starts at the stem tops that Note gives the first two heads, (22.4, 17.6) and
    // (40.4, 13.6), so moving or resizing a head means recalculating them. The flag below starts
    // at the third stem top in the same way, at (53.3, 14.2).
    Shape(p, Polygon({{22.4, 17.6}, {40.4, 13.6}, {40.4, 18.6}, {22.4, 22.6}}), edge);
    Note(p, {50, 28}, 6, c.pop, edge);
    QPainterPath flag;
    flag.moveTo(53.3, 14.2);
    flag.cubicTo(58, 17, 60, 20, 57, 24);
    Stroke(p, flag, edge, 1.6);
}

void draw::Record(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A black disc with its grooves, a red label, and the arm with its needle.
    Shape(p, Ellipse(28, 24, 21, 21), QColor(0x1A, 0x1A, 0x1E), c.ink.darker(180), 1);
    for (int i = 0; i < 4; ++i)
        Stroke(p, Ellipse(28, 24, 18.0 - i * 2.6, 18.0 - i * 2.6), QColor(0x3A, 0x3A, 0x42), 0.6);
    // Two bright bands half a turn apart, at 0.1 and 0.6, imitate light on the grooves. The stops
    // at 0 and 1 meet at the same angle, so both are clear; a difference would show as a hard
    // seam. The label is painted afterwards and stays free of the sheen.
    QConicalGradient sheen(QPointF(28, 24), 45);
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.1, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.2, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.6, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.7, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    Shape(p, Ellipse(28, 24, 20, 20), sheen);
    Shape(p, Ellipse(28, 24, 7, 7), QColor(0xE0, 0x3A, 0x30));
    Shape(p, Ellipse(28, 24, 1.3, 1.3), QColor(0x22, 0x22, 0x22));
    Shape(p, Ellipse(55, 7, 4.5, 4.5), Ball(QPointF(55, 7), 4.5, QColor(0xB8, 0xBE, 0xC8)), c.ink, 0.8);
    QPainterPath arm;
    arm.moveTo(55, 7);
    arm.lineTo(55, 28);
    arm.lineTo(44, 36);
    Stroke(p, arm, QColor(0xC8, 0xCE, 0xD8), 2.2);
    Shape(p, Polygon({{40, 33}, {46, 35}, {44, 40}, {39, 38}}), QColor(0x4A, 0x4E, 0x58));
}

void draw::Wave(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A sound wave swelling in and out: transitions and movement.
    QPainterPath bars;
    for (int i = 0; i < 21; ++i) {
        const double x = 5 + i * 2.7;
        const double envelope = std::sin(i / 20.0 * std::numbers::pi);
        // This is half the bar's height. The 3 keeps the end bars visible where the envelope is 0,
        // and the ripple varies between 0.55 and 1. At i = 10 the envelope is 1 and the ripple
        // about 0.98, giving h of 20.7 and a bar from 2.3 to 43.7, within the gradient's range of
        // 2 to 44.
        const double h = 3 + envelope * 18 * (0.55 + 0.45 * std::abs(std::sin(i * 1.7)));
        bars.addRoundedRect(QRectF(x, 23 - h, 1.8, 2 * h), 0.9, 0.9);
    }
    Shape(p, bars, Vertical(2, 44, Qt::white, c.paper.darker(115)), c.ink, 0.5);
    QPainterPath sweep;
    sweep.moveTo(2, 40);
    sweep.cubicTo(20, 30, 44, 44, 62, 30);
    Stroke(p, sweep, c.pop, 2);
    Shape(p, Polygon({{62, 30}, {55, 29}, {58, 35}}), c.pop);
}

void draw::Burst(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // An explosion: a jagged flash, and arrows pointing in for the implosion.
    Shape(p, StarPath({32, 23}, 22, 11, 11, -80), Vertical(1, 45, QColor(0xFF, 0xE0, 0x40), QColor(0xFF, 0x60, 0x10)),
          QColor(0xA0, 0x20, 0x00), 1.1);
    Shape(p, StarPath({32, 23}, 12, 6.5, 9, -70), QColor(0xFF, 0xFA, 0xD0));
    for (int i = 0; i < 4; ++i) {
        const double angle = 45 + i * 90;
        const QPointF outer = Polar({32, 23}, 29, angle);
        const QPointF inner = Polar({32, 23}, 22.5, angle);
        Line(p, outer, inner, c.ink, 1.6);
        Shape(p, Polygon({inner, Polar(inner, 3.5, angle + 150), Polar(inner, 3.5, angle - 150)}), c.ink);
    }
}

void draw::Film(QPainter& p, const MotifColours& c, const MotifSubject&) {
    FilmStrip(p, 22, -14, c.ink);
    // Streaks of light crossing the frames.
    for (int i = 0; i < 3; ++i)
        Line(p, {6.0 + i * 16, 42}, {26.0 + i * 16, 4}, Alpha(QColor(Qt::white), 150), 1.4);
}

void draw::Reel(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A classic film reel with its film running off.
    QPainterPath running;
    running.moveTo(44, 38);
    running.cubicTo(52, 44, 58, 40, 62, 32);
    Stroke(p, running, QColor(0x1E, 0x1F, 0x24), 4.5, Qt::FlatCap);
    const QPointF centre(28, 23);
    QPainterPath reel = Ellipse(28, 23, 21, 21);
    // The holes are cut out of the path rather than painted on, so the background shows through
    // and the outline follows their edges. At 11.5 from the centre with radius 5.2 they span 6.3
    // to 16.7, clear of hub and rim, with spokes about 3 wide between them.
    for (int i = 0; i < 5; ++i) {
        const QPointF hole = Polar(centre, 11.5, -90 + i * 72);
        reel = reel.subtracted(Ellipse(hole.x(), hole.y(), 5.2, 5.2));
    }
    reel = reel.subtracted(Ellipse(28, 23, 2.2, 2.2));
    Shape(p, reel, Ball(centre, 21, QColor(0xB8, 0xBE, 0xC8)), c.ink.darker(160), 1.1);
    Stroke(p, Ellipse(28, 23, 17.5, 17.5), QColor(0x8A, 0x90, 0x9A), 0.8);
}

void draw::Smoke(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // Soft curling plumes, rising and thinning out: coloured for the abstract piece, white for the pack.
    const bool abstract = s.title.toLower().contains(u"abstract");
    const QColor plumes[] = {abstract ? c.pop : QColor(0xF4, 0xF6, 0xFA),
                             abstract ? c.pop.lighter(140) : QColor(0xDC, 0xE2, 0xEA), QColor(0xFF, 0xFF, 0xFF)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath curl;
        const double x = 16 + i * 14;
        curl.moveTo(x, 46);
        curl.cubicTo(x - 12, 34, x + 12, 28, x + 2, 18);
        curl.cubicTo(x - 8, 10, x + 8, 4, x + 4, 0);
        // Three strokes on one curve, wide and faint, narrower and stronger, then a thin bright
        // thread, pass for a soft edge. Opacity multiplies the colour's alpha and stays set on the
        // painter, so it has to return to 1 for the highlight and for whatever is drawn next.
        p.setOpacity(0.45);
        Stroke(p, curl, plumes[i], 11 - i * 2);
        p.setOpacity(0.8);
        Stroke(p, curl, plumes[i], 5 - i);
        p.setOpacity(1);
        Stroke(p, curl, Alpha(QColor(Qt::white), 220), 1);
    }
}

void draw::Spectrum(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // Equaliser bars in the colours of the rainbow.
    for (int i = 0; i < 9; ++i) {
        // The sine adds 0 to 5 cells to a base of 3, so columns are 3 to 8 high. At i = 0 it is
        // about 0.56, times 5 is 2.8, which rounds to 3 and makes 6 cells. Eight cells put the top
        // one at y 6.
        const int levels = 3 + static_cast<int>(std::lround(5 * std::abs(std::sin(i * 0.9 + 0.6))));
        const QColor colour = QColor::fromHsv(i * 36, 220, 250);
        for (int level = 0; level < levels; ++level)
            Shape(p, RoundRect(4 + i * 6.6, 41 - level * 5, 5.4, 3.8, 0.8), colour, colour.darker(160), 0.5);
    }
    Line(p, {3, 45}, {61, 45}, c.ink, 1);
}

void draw::Particles(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // Glowing specks swirling together into a ring.
    std::uint32_t v = s.variant;
    for (int i = 0; i < 46; ++i) {
        // Unsigned arithmetic wraps without error, so the sequence depends on variant alone and a
        // given subject gets the same specks on each run. The shifts below skip the lowest byte
        // because the low bits of such a generator repeat in short cycles. An extra step here
        // would change the whole pattern.
        v = v * 1664525u + 1013904223u;
        const double angle = i * 17.0 + (v >> 24) % 10;
        const double radius = 8 + (i % 9) * 2.2 + ((v >> 16) % 5);
        const QPointF at = Polar({32, 23}, radius, angle);
        const double size = 0.7 + ((v >> 8) % 20) / 10.0;
        QRadialGradient glow(at, size * 2);
        glow.setColorAt(0, Qt::white);
        glow.setColorAt(0.4, i % 3 == 0 ? c.pop : QColor(0xFF, 0xE6, 0x90));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        Shape(p, Ellipse(at.x(), at.y(), size * 2, size * 2), glow);
    }
    Shape(p, StarPath({32, 23}, 9, 2, 4), Qt::white);
}

void draw::Circles(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // Rings overlapping round a centre, like a logo built of circles.
    for (int i = 0; i < 6; ++i) {
        // Circles of radius 11 centred 9 from the middle reach 2 past it, so all six overlap
        // there.
        const QPointF at = Polar({32, 23}, 9, i * 60 - 90);
        const QColor colour = QColor::fromHsv((i * 60 + 190) % 360, 170, 255);
        p.setOpacity(0.75);
        Shape(p, Ellipse(at.x(), at.y(), 11, 11), Alpha(colour, 170), colour.darker(140), 1.2);
        p.setOpacity(1);
    }
    Shape(p, Ellipse(32, 23, 5, 5), Qt::white, c.ink, 1);
}

void draw::Sparkle(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const bool logo = s.title.toLower().contains(u"logo");
    if (logo) {
        // A logo plate with a shine sweeping across it.
        Shape(p, RoundRect(6, 9, 52, 28, 6), Vertical(9, 37, c.ink.lighter(160), c.ink), c.ink.darker(150), 1);
        Text(p, QRectF(6, 9, 52, 28), QStringLiteral("LOGO"), 13, true, c.paper);
        QLinearGradient shine(20, 0, 36, 0);
        shine.setColorAt(0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, 190));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        Shape(p, Polygon({{22, 9}, {34, 9}, {26, 37}, {14, 37}}), shine);
    }
    Shape(p, StarPath({logo ? 50.0 : 30.0, logo ? 10.0 : 22.0}, logo ? 10 : 20, logo ? 2 : 4.5, 4),
          QColor(0xFF, 0xFB, 0xE8), QColor(0xE0, 0xA0, 0x20), 0.8);
    Shape(p, StarPath({logo ? 12.0 : 50.0, logo ? 38.0 : 10.0}, 6, 1.4, 4), Qt::white);
    if (!logo) {
        Shape(p, StarPath({49, 36}, 7.5, 1.8, 4), QColor(0xFF, 0xE8, 0x9A));
        Shape(p, StarPath({12, 9}, 4.5, 1.1, 4), Qt::white);
        Shape(p, StarPath({12, 38}, 3.5, 0.9, 4), Qt::white);
    }
}

void draw::Flare(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    if (s.title.toLower().contains(u"logo")) { // the emblem that the flare sweeps over
        Shape(p, Ellipse(42, 26, 15, 15), Vertical(11, 41, c.ink.lighter(170), c.ink), QColor(0xE8, 0xC8, 0x60), 1.6);
        Shape(p, StarPath({42, 26.5}, 8, 3.4, 5), QColor(0xE8, 0xC8, 0x60));
    }
    // A lens flare: a bright core, a long streak and rings along a line.
    QRadialGradient core(QPointF(20, 16), 16);
    core.setColorAt(0, Qt::white);
    core.setColorAt(0.25, QColor(0xFF, 0xF0, 0xB0, 230));
    core.setColorAt(1, QColor(0xFF, 0xB0, 0x40, 0));
    Shape(p, Ellipse(20, 16, 16, 16), core);
    QLinearGradient streak(0, 0, 64, 0);
    streak.setColorAt(0, QColor(255, 255, 255, 0));
    streak.setColorAt(0.3, QColor(255, 255, 255, 230));
    streak.setColorAt(1, QColor(255, 255, 255, 0));
    Shape(p, Ellipse(22, 16, 30, 1.4), streak);
    Shape(p, Ellipse(20, 16, 1.2, 12), QColor(255, 255, 255, 150));
    const double rings[][2] = {{34, 3}, {42, 5}, {52, 8}};
    for (int i = 0; i < 3; ++i) {
        // The ring centres lie on a line of slope 0.75 through the core at (20, 16): x 34 gives 16
        // + 14 * 0.75 = 26.5. The table holds just x and the radius, so a ring stays on the line
        // when it is moved.
        const QPointF at(rings[i][0], 16 + (rings[i][0] - 20) * 0.75);
        const QColor colour = i == 1 ? c.pop : QColor(0x9A, 0xE0, 0xFF);
        Shape(p, Ellipse(at.x(), at.y(), rings[i][1], rings[i][1]), Alpha(colour, 90), Alpha(colour, 200), 0.8);
    }
}

void draw::Blocks(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // Toy letter blocks; the sequel's stack carries a 2.
    const bool sequel = s.title.trimmed().endsWith(u'2');
    const QStringList letters = sequel ? QStringList{"A", "B", "2"} : QStringList{"A", "B", "C"};
    // The upper block sits at x 19.5, midway between 6 and 33, and is painted last so that it
    // covers the top faces of the lower two where they meet. Places, colours and letters share the
    // index i.
    const QPointF places[] = {{6, 24}, {33, 24}, {19.5, 2}};
    const QColor colours[] = {QColor(0xFF, 0x5A, 0x4F), QColor(0x4F, 0x9B, 0xFF), QColor(0x4C, 0xC8, 0x5A)};
    for (int i = 0; i < 3; ++i) {
        const QPointF at = places[i];
        // The top and right faces give it depth.
        Shape(p, Polygon({at, at + QPointF(4, -3), at + QPointF(25, -3), at + QPointF(21, 0)}), colours[i].lighter(140),
              c.ink, 0.8);
        Shape(p, Polygon({at + QPointF(21, 0), at + QPointF(25, -3), at + QPointF(25, 18), at + QPointF(21, 21)}),
              colours[i].darker(140), c.ink, 0.8);
        Shape(p, RoundRect(at.x(), at.y(), 21, 21, 1.5), colours[i], c.ink, 0.9);
        Shape(p, RoundRect(at.x() + 2.5, at.y() + 2.5, 16, 16, 1.5), QColor(0xFF, 0xFB, 0xF0));
        Text(p, QRectF(at.x(), at.y() + 0.5, 21, 21), letters[i], 13, true, colours[i].darker(130));
    }
}

void draw::LogoReveal(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const QString lower = s.title.toLower();
    const bool gloss = lower.contains(u"black");
    const bool mockup = lower.contains(u"mockup");
    // Rays bursting from behind the emblem, which differs in shape from entry to entry.
    if (!mockup) {
        for (int i = 0; i < 16; ++i) {
            const double a = i * 22.5;
            QPainterPath ray = Polygon({{32, 23}, Polar({32, 23}, 34, a - 4), Polar({32, 23}, 34, a + 4)});
            Shape(p, ray, Alpha(QColor(Qt::white), i % 2 ? 50 : 110));
        }
    } else {
        // A mock-up: the emblem printed on a card and on a sheet behind it.
        p.save();
        p.translate(32, 23);
        p.rotate(-8);
        Shape(p, RoundRect(-28, -18, 40, 30, 1.5), QColor(0xF4, 0xF0, 0xE6), c.ink, 0.8);
        p.restore();
    }
    QColor face = gloss ? QColor(0x18, 0x1A, 0x20) : c.pop;
    // A mock-up takes the accent colour even when the title also says black, but gloss still turns
    // the star gold and dims the highlight.
    if (mockup)
        face = c.accent;
    QPainterPath emblem;
    // The remainder maps an entry's index to one of four emblems, so index 5 gives the diamond.
    // The shapes are kept between y 5 and 41, the range of the gradient that fills them.
    switch (s.index % 4) {
    case 0:
        emblem = StarPath({32, 23}, 16, 16, 6, -90); // hexagon
        break;
    case 1:
        emblem = Polygon({{32, 5}, {50, 23}, {32, 41}, {14, 23}});
        break;
    case 2: // a shield
        emblem.moveTo(17, 8);
        emblem.lineTo(47, 8);
        emblem.cubicTo(47, 26, 42, 35, 32, 41);
        emblem.cubicTo(22, 35, 17, 26, 17, 8);
        break;
    default:
        emblem = Ellipse(32, 23, 16, 16);
        break;
    }
    Shape(p, emblem, Vertical(5, 41, face.lighter(150), face.darker(130)), face.darker(200), 1.2);
    // A glossy upper half.
    p.save();
    // Clipping cuts the wide highlight to the emblem's shape. The clip stays on the painter until
    // restore, without which the star and later drawing would be cut as well.
    p.setClipPath(emblem);
    Shape(p, Ellipse(32, 6, 26, 15), Alpha(QColor(Qt::white), gloss ? 70 : 90));
    p.restore();
    Shape(p, StarPath({32, 24}, 8, 3.4, 5), gloss ? QColor(0xE8, 0xC8, 0x60) : QColor(Qt::white));
}
