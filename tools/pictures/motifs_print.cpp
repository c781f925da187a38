// Trovella thumbnail maker: print and graphics.
#include "motif_kit.h"

#include <cmath>
#include <numbers>

using namespace kit;

namespace {

// Angles are in degrees and grow clockwise from the right, because y points down. The unnamed
// namespace makes this helper private to the source file, so a change here leaves the helper of
// the same name in the nature motifs as it is.
QPointF Polar(QPointF centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

// A print with a white border, turned by `angle` about its centre.
void Photo(QPainter& p, QPointF centre, double w, double h, double angle, int hue, const QColor& edge) {
    // The origin moves to the centre before the turn, and the print is laid out from -w / 2 and -h
    // / 2, so it spins about its own middle. Swapping the two calls would swing it round the
    // canvas corner.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    Shape(p, RoundRect(-w / 2, -h / 2, w, h, 1), QColor(0xFD, 0xFD, 0xFB), edge, 0.8);
    // The picture is inset by 2.2 on each side, hence 4.4 off both dimensions: a print of 36 by 28
    // holds a picture of 31.6 by 23.6. A print no larger than 4.4 either way would leave no room
    // for it.
    Landscape(p, QRectF(-w / 2 + 2.2, -h / 2 + 2.2, w - 4.4, h - 4.4), hue);
    p.restore();
}

} // namespace

void draw::Gallery(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A grid of thumbnails with one shown large.
    Shape(p, RoundRect(2, 2, 60, 42, 3), Vertical(2, 44, QColor(0x2A, 0x2E, 0x36), QColor(0x14, 0x16, 0x1A)),
          c.ink.darker(160), 1);
    // The large picture covers y 5 to 41. The small cells start at the same top, and their last
    // row ends at 30 + 11 = 41, so the two blocks line up.
    Landscape(p, QRectF(5, 5, 34, 36), 205);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            const QRectF cell(42 + col * 9.5, 5 + row * 12.5, 8, 11);
            // The cell index, 0 to 5, spaces the hues 55 apart, from 20 to 295, which stays inside
            // the colour circle without a modulo.
            Landscape(p, cell, 20 + (row * 2 + col) * 55);
            // The first thumbnail gets an outline in the pop colour to mark it as the chosen one.
            if (row == 0 && col == 0)
                Stroke(p, RoundRect(cell.x(), cell.y(), cell.width(), cell.height(), 0.5), c.pop, 1.2);
        }
}

void draw::PhotoStack(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // Prints are painted from the bottom up. The last is slightly larger and turned least, so it
    // covers most of the others and leaves their corners showing.
    Photo(p, {30, 24}, 36, 28, -16, 300, c.ink);
    Photo(p, {34, 23}, 36, 28, 9, 30, c.ink);
    Photo(p, {32, 23}, 38, 30, -3, 200, c.ink);
}

void draw::PhotoFrame(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // An instant print: a wide white margin at the bottom, with a pin.
    p.save();
    p.translate(32, 24);
    p.rotate(6);
    Shape(p, RoundRect(-17, -20, 34, 41, 1.5), QColor(0xFD, 0xFD, 0xFA), c.ink, 0.9);
    // The card runs from -17 to 17 and from -20 to 21, so this square leaves a border of 3 at the
    // top and sides and 10 at the bottom.
    Landscape(p, QRectF(-14, -17, 28, 28), 195);
    p.restore();
    // The pin is placed after the restore, in upright canvas coordinates, where it sits on the top
    // edge of the tilted card. Moving or turning the card does not carry the pin along.
    Shape(p, Ellipse(31, 4, 3.4, 3.4), Ball(QPointF(31, 4), 3.4, QColor(0xE8, 0x3A, 0x3A)), QColor(0x80, 0x10, 0x10),
          0.8);
}

void draw::Folder(QPainter& p, const MotifColours& c, const MotifSubject&) {
    const QColor yellow(0xF5, 0xBE, 0x3A);
    const QColor edge = QColor(0x9A, 0x66, 0x00);
    QPainterPath back;
    // The outline steps from y 8 down to 12 between x 22 and 26, which forms the folder's tab at
    // the left.
    back.moveTo(5, 8);
    back.lineTo(22, 8);
    back.lineTo(26, 12);
    back.lineTo(59, 12);
    back.lineTo(59, 42);
    back.lineTo(5, 42);
    back.closeSubpath();
    Shape(p, back, Vertical(8, 42, yellow.darker(110), yellow.darker(130)), edge, 1);
    // Files sticking out, then the front flap.
    Shape(p, RoundRect(11, 6, 30, 24, 1), QColor(0xFB, 0xFB, 0xFB), c.ink, 0.7);
    Shape(p, RoundRect(22, 9, 30, 22, 1), QColor(0xE8, 0xF2, 0xFF), c.ink, 0.7);
    for (int i = 0; i < 3; ++i)
        Line(p, {26, 14.0 + i * 4}, {46, 14.0 + i * 4}, QColor(0x8A, 0x98, 0xB0), 1);
    // The flap is wider at the top than at the bottom, 58 units against 52, so it seems to lean
    // towards the viewer. It must come after the sheets, since it hides their lower parts from y
    // 20 down.
    Shape(p, Polygon({{3, 20}, {61, 20}, {58, 43}, {6, 43}}), Vertical(20, 43, yellow.lighter(120), yellow), edge, 1);
    Text(p, QRectF(6, 21, 52, 21), QStringLiteral("FX"), 13, true, QColor(0x9A, 0x5A, 0x00));
}

void draw::Book(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // An open book with a page turning over.
    const QColor cover = c.accent.darker(110);
    // The cover goes first and reaches 3 units past the pages at either side, so it shows as a
    // border round them.
    Shape(p, Polygon({{2, 10}, {32, 14}, {62, 10}, {62, 42}, {32, 46}, {2, 42}}), cover, c.ink.darker(150), 1);
    QPainterPath left;
    // Both pages run from (32, 13) to (32, 43), the spine. The turning page uses the same two
    // points, so moving the spine means changing the three paths together.
    left.moveTo(32, 13);
    left.cubicTo(24, 8, 12, 8, 5, 10);
    left.lineTo(5, 40);
    left.cubicTo(12, 38, 24, 38, 32, 43);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(32, 13);
    right.cubicTo(40, 8, 52, 8, 59, 10);
    right.lineTo(59, 40);
    right.cubicTo(52, 38, 40, 38, 32, 43);
    right.closeSubpath();
    Shape(p, left, QColor(0xFC, 0xFA, 0xF2), c.ink, 0.8);
    Shape(p, right, QColor(0xF6, 0xF2, 0xE4), c.ink, 0.8);
    for (int i = 0; i < 5; ++i) {
        // The lines drop 1.5 units towards the spine to follow the slope of the page. The right
        // page has none, being largely hidden by the turning one.
        Line(p, {9, 16.0 + i * 4.5}, {27, 17.5 + i * 4.5}, QColor(0xA8, 0xA0, 0x90), 1);
    }
    QPainterPath turning;
    turning.moveTo(32, 13);
    turning.cubicTo(40, 4, 50, 2, 55, 4);
    turning.cubicTo(50, 14, 46, 30, 48, 38);
    turning.cubicTo(42, 38, 36, 40, 32, 43);
    turning.closeSubpath();
    // Painted last so that it covers the right page; the gradient from white to beige makes it
    // look curved.
    Shape(p, turning, Diagonal({32, 10}, {55, 30}, Qt::white, QColor(0xD8, 0xD2, 0xC0)), c.ink, 0.8);
}

void draw::Layers(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // Stacked design layers seen at a slant, the top one showing a layout.
    const QColor colours[] = {QColor(0x2A, 0x7B, 0xD6), QColor(0x4C, 0xC0, 0xE8), QColor(0xF4, 0xF8, 0xFC)};
    for (int i = 0; i < 3; ++i) {
        // Layers are drawn from the bottom up, with centres at y 30, 21 and 12. The colour table
        // follows the same order, so its last entry is the top sheet, which carries the patch
        // drawn after the loop.
        const double y = 30 - i * 9;
        QPainterPath layer = Polygon({{32, y - 12}, {60, y}, {32, y + 12}, {4, y}});
        Shape(p, layer, colours[i], c.ink.darker(140), 1);
    }
    Shape(p, Polygon({{32, 10}, {44, 15}, {32, 20}, {20, 15}}), c.pop);
    // This match is case-sensitive, unlike the title tests that lower the text first: "psd" in
    // small letters adds no label.
    if (s.title.contains(u"PSD"))
        Text(p, QRectF(0, -3, 64, 16), QStringLiteral("PSD"), 9, true, c.ink);
}

void draw::Aperture(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A lens seen from the front, its blades closed to a hexagon.
    Shape(p, Ellipse(32, 23, 22, 22), Ball(QPointF(32, 23), 22, QColor(0x3A, 0x3E, 0x48)), c.ink.darker(170), 1);
    Stroke(p, Ellipse(32, 23, 19.5, 19.5), QColor(0x8A, 0x90, 0x9A), 1);
    for (int i = 0; i < 6; ++i) {
        const double a = i * 60;
        // The inner corners are turned 30 degrees further than the outer ones, which gives the
        // blades their swirl. A blade's edge from a + 60 outside to a + 90 inside is also the
        // first edge of the next blade, so the six close up without gaps. Their inner corners form
        // the hexagon.
        QPainterPath blade = Polygon({Polar({32, 23}, 18.5, a), Polar({32, 23}, 18.5, a + 60),
                                      Polar({32, 23}, 8, a + 90), Polar({32, 23}, 8, a + 30)});
        // The brightness climbs from 120 to 180 round the ring, so neighbouring blades can be told
        // apart.
        Shape(p, blade, QColor::fromHsv(210, 40, 120 + i * 12), QColor(0x20, 0x22, 0x28), 0.7);
    }
    QRadialGradient glass(QPointF(30, 21), 8);
    glass.setColorAt(0, c.pop.lighter(130));
    glass.setColorAt(1, QColor(0x10, 0x20, 0x40));
    // The glass has the same radius of 8 as the blades' inner corners; change the two together, or
    // the opening and its filling no longer fit.
    Shape(p, StarPath({32, 23}, 8, 8, 6, 0), glass);
    Shape(p, Ellipse(27, 17, 3, 2), Alpha(QColor(Qt::white), 170));
}

void draw::Backdrop(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A background design: flowing waves, a bokeh of soft circles, or glossy rays.
    const QString lower = s.title.toLower();
    // The order of the tests matters: a title with both words gets waves, and one with neither
    // gets rays.
    const int style = lower.contains(u"wavy") ? 0 : lower.contains(u"101") ? 1 : 2;
    QPainterPath frame = RoundRect(2, 3, 60, 40, 3);
    // The circles get a darker ground, factor 250 instead of 160, so that the translucent tints
    // stand out. In the next line lighter(90) in fact darkens a little, as Qt treats factors below
    // 100 that way.
    const QColor deep = c.pop.darker(style == 1 ? 250 : 160);
    Shape(p, frame, Diagonal({2, 3}, {62, 43}, c.pop.lighter(style == 1 ? 90 : 120), deep), c.ink.darker(150), 1);
    p.save();
    // Waves, circles and rays are drawn past the edge on purpose, and this clip trims them to the
    // rounded frame. The restore at the end lifts it again.
    p.setClipPath(frame);
    if (style == 0) {
        for (int i = 0; i < 5; ++i) {
            QPainterPath wave;
            const double y = 12 + i * 7;
            wave.moveTo(0, y);
            // A wave is a band between two curves: the upper edge runs left to right, the lower
            // one back again. It is 4 units thick at the left and 3 at the right, and later waves
            // are fainter, with alpha from 150 down to 62.
            wave.cubicTo(16, y - 14, 40, y + 12, 64, y - 6);
            wave.lineTo(64, y - 3);
            wave.cubicTo(40, y + 16, 16, y - 9, 0, y + 4);
            wave.closeSubpath();
            Shape(p, wave, Alpha(QColor(Qt::white), 150 - i * 22));
        }
    } else if (style == 1) {
        const QColor tints[] = {QColor(0xFF, 0xE0, 0x70), QColor(0xFF, 0x90, 0xC0), QColor(0x90, 0xE0, 0xFF)};
        for (int i = 0; i < 16; ++i) {
            // Multiplying and taking remainders scatters the circles without a random source, so
            // the picture is the same on each run. For i = 1 this gives x 41, y 29 and radius 3.5;
            // for i = 2, x 20, y 16 and radius 4.5.
            const double x = 4 + (i * 37) % 58;
            const double y = 6 + (i * 23) % 36;
            const double r = 2.5 + (i * 7) % 6;
            QRadialGradient bokeh(QPointF(x, y), r);
            bokeh.setColorAt(0, Alpha(tints[i % 3], 200));
            // The colour stays fairly strong up to 80% of the radius and then drops to nothing,
            // giving a soft disc with no hard rim.
            bokeh.setColorAt(0.8, Alpha(tints[i % 3], 120));
            bokeh.setColorAt(1, Alpha(tints[i % 3], 0));
            Shape(p, Ellipse(x, y, r, r), bokeh);
        }
    } else {
        for (int i = 0; i < 12; ++i) {
            const double a = i * 30;
            // Twelve wedges, 14 degrees wide with gaps of 16, fan out from (14, 40). A length of
            // 80 is more than the 61 units or so to the farthest corner of the frame, so their far
            // ends are cut off by the clip.
            Shape(p, Polygon({{14, 40}, Polar({14, 40}, 80, a - 7), Polar({14, 40}, 80, a + 7)}),
                  Alpha(QColor(Qt::white), 55));
        }
        QPainterPath gloss;
        gloss.moveTo(0, 3);
        gloss.lineTo(64, 3);
        gloss.lineTo(64, 16);
        gloss.cubicTo(40, 22, 20, 12, 0, 22);
        gloss.closeSubpath();
        Shape(p, gloss, Alpha(QColor(Qt::white), 80));
        Text(p, QRectF(30, 26, 30, 16), QStringLiteral("2.0"), 11, true, Qt::white);
    }
    p.restore();
}

void draw::Chart(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A sheet of infographic pieces: a pie, a bar chart and a big figure.
    Shape(p, RoundRect(3, 2, 58, 42, 2), QColor(0xFB, 0xFB, 0xF8), c.ink, 0.9);
    const QColor slices[] = {QColor(0xFF, 0x5A, 0x4F), QColor(0xFF, 0xC9, 0x33), QColor(0x4F, 0x9B, 0xFF),
                             QColor(0x4C, 0xC8, 0x5A)};
    // The spans are whole degrees and must add up to 360, as they do here, or the pie would show a
    // gap or an overlap.
    const int spans[] = {130, 90, 80, 60};
    int start = 90;
    for (int i = 0; i < 4; ++i) {
        QPainterPath slice;
        slice.moveTo(18, 18);
        // Starting at the centre, arcTo first draws a straight line to the beginning of the arc,
        // and closing the path adds the other side. Angles run counter-clockwise from the top: the
        // slices start at 90, 220, 310 and 390, and the last one ends at 450, the top again.
        slice.arcTo(QRectF(7, 7, 22, 22), start, spans[i]);
        slice.closeSubpath();
        Shape(p, slice, slices[i], Qt::white, 0.8);
        start += spans[i];
    }
    // The white disc hides the points of the slices and turns the pie into a ring.
    Shape(p, Ellipse(18, 18, 5, 5), Qt::white);
    // Bars stand on y 29, so a height is subtracted to find the top: 18 puts it at 11. The colours
    // come from the pie's table, shifted by two, so the first bar is blue and the last one yellow.
    const double bars[] = {8, 14, 11, 18};
    for (int i = 0; i < 4; ++i)
        Shape(p, RoundRect(36 + i * 6, 29 - bars[i], 4.2, bars[i], 0.8), slices[(i + 2) % 4]);
    Line(p, {34, 29.5}, {60, 29.5}, QColor(0x90, 0x90, 0x90), 0.8);
    Text(p, QRectF(34, 30, 26, 13), QStringLiteral("87%"), 9, true, c.ink);
    for (int i = 0; i < 2; ++i)
        Line(p, {8, 35.0 + i * 4}, {29.0 - i * 6, 35.0 + i * 4}, QColor(0xA0, 0xA6, 0xB0), 1.4);
}

void draw::BusinessCard(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // Two cards, the back one turned, on a surface.
    p.save();
    p.translate(34, 20);
    p.rotate(-10);
    Shape(p, RoundRect(-24, -13, 48, 27, 1.5), c.ink.lighter(110), c.ink.darker(150), 0.9);
    // The card reaches from -13 to 14 in height, which makes 0.5 its middle, so the dot is centred
    // on it.
    Shape(p, Ellipse(0, 0.5, 6, 6), c.pop);
    p.restore();
    // The front card starts from a fresh state; otherwise its move and turn would be added to
    // those of the back one.
    p.save();
    p.translate(30, 29);
    p.rotate(4);
    Shape(p, RoundRect(-24, -13, 48, 27, 1.5), QColor(0xFD, 0xFD, 0xFA), c.ink.darker(150), 0.9);
    Shape(p, RoundRect(-24, -13, 7, 27, 1.5), c.pop);
    Line(p, {-13, -6}, {8, -6}, QColor(0x30, 0x34, 0x40), 2.2);
    Line(p, {-13, -1}, {2, -1}, QColor(0x90, 0x98, 0xA8), 1.2);
    // The lines shrink from 25 to 21 to 17 units, like an address set flush left.
    for (int i = 0; i < 3; ++i)
        Line(p, {-13, 4.0 + i * 3}, {12.0 - i * 4, 4.0 + i * 3}, QColor(0xB0, 0xB6, 0xC0), 1);
    p.restore();
}

void draw::IconGrid(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // Round social icons in a grid, each with its own simple glyph.
    const bool raised = s.title.contains(u"3D");
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // The index from 0 to 5 picks both hue and glyph. The hues step by 55 from 200 and
            // wrap round: 200, 255, 310, 5, 60, 115.
            const int i = row * 3 + col;
            const QPointF at(12 + col * 20, 12 + row * 21);
            const QColor colour = QColor::fromHsv((i * 55 + 200) % 360, 190, 230);
            // A darker copy of the tile, two units lower, peeks out beneath the real one and gives
            // it thickness. It has to be drawn first.
            if (raised)
                Shape(p, RoundRect(at.x() - 8.5, at.y() - 6.5, 17, 17, 4), colour.darker(170));
            // A corner radius of 8.5 on a tile 17 wide makes a full circle; raised icons use 4 and
            // stay squarish.
            Shape(p, RoundRect(at.x() - 8.5, at.y() - 8.5, 17, 17, raised ? 4 : 8.5),
                  Vertical(at.y() - 8.5, at.y() + 8.5, colour.lighter(125), colour), c.ink.darker(140), 0.8);
            const QColor glyph = Qt::white;
            switch (i) {
            case 0: // a speech bubble
                Shape(p,
                      Ellipse(at.x(), at.y() - 0.5, 5, 4)
                          .united(Polygon({at + QPointF(-3, 2), at + QPointF(-4, 6), at + QPointF(0, 3)})),
                      glyph);
                break;
            case 1: // a heart
                Shape(p,
                      Ellipse(at.x() - 2, at.y() - 1.5, 2.6, 2.6)
                          .united(Ellipse(at.x() + 2, at.y() - 1.5, 2.6, 2.6))
                          .united(Polygon({at + QPointF(-4.4, -0.5), at + QPointF(4.4, -0.5), at + QPointF(0, 5)})),
                      glyph);
                break;
            case 2: // a camera
                Shape(p, RoundRect(at.x() - 5, at.y() - 3.5, 10, 7.5, 1.5), glyph);
                // The lens is painted in the tile's own colour, so it looks like a hole in the
                // white camera.
                Shape(p, Ellipse(at.x(), at.y() + 0.3, 2.2, 2.2), colour);
                break;
            case 3: // a person
                Shape(p, Ellipse(at.x(), at.y() - 2.5, 2.5, 2.5), glyph);
                // Cutting away everything below the ellipse's middle leaves a half-dome for the
                // shoulders. The cutting box is 12 wide and 6 deep, more than the ellipse's 10 by
                // 4, so no sliver remains.
                Shape(p, Ellipse(at.x(), at.y() + 5, 5, 4).subtracted(RoundRect(at.x() - 6, at.y() + 5, 12, 6, 0)),
                      glyph);
                break;
            case 4: // a play button
                Shape(p, Polygon({at + QPointF(-3, -4.5), at + QPointF(4.5, 0), at + QPointF(-3, 4.5)}), glyph);
                break;
            // With six icons the default stands for index 5. A seventh icon would get this glyph
            // as well until it has a case of its own.
            default: // a feed's arcs
                for (int r = 0; r < 2; ++r) {
                    p.setPen(QPen(glyph, 1.6, Qt::SolidLine, Qt::RoundCap));
                    p.setBrush(Qt::NoBrush);
                    const double radius = 4 + r * 3.5;
                    // Both arcs share the centre (-4, 4) relative to the icon and run a quarter
                    // circle from the right to the top, with radii 4 and 7.5.
                    p.drawArc(QRectF(at.x() - 4 - radius, at.y() + 4 - radius, 2 * radius, 2 * radius), 0, 90 * 16);
                }
                Shape(p, Ellipse(at.x() - 3, at.y() + 3, 1.5, 1.5), glyph);
                break;
            }
        }
}

void draw::Network(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // People linked to each other: round avatars joined by lines.
    const QPointF nodes[] = {{32, 23}, {10, 10}, {54, 9}, {8, 37}, {56, 37}, {32, 4}, {32, 42}};
    QPainterPath links;
    for (int i = 1; i < 7; ++i) {
        links.moveTo(nodes[0]);
        links.lineTo(nodes[i]);
    }
    // Three further links join people on the outside, so the picture is more than a star.
    links.moveTo(nodes[1]);
    links.lineTo(nodes[5]);
    links.moveTo(nodes[3]);
    links.lineTo(nodes[6]);
    links.moveTo(nodes[2]);
    links.lineTo(nodes[4]);
    // The links must be stroked before the avatars, whose discs cover the ends of the lines.
    Stroke(p, links, c.paper, 1.6);
    for (int i = 0; i < 7; ++i) {
        const double r = i == 0 ? 9 : 5.2;
        const QColor colour = i == 0 ? c.pop : Bright(s.variant + i);
        Shape(p, Ellipse(nodes[i].x(), nodes[i].y(), r, r), colour, c.ink.darker(130), 1);
        // Head and shoulders are fractions of the radius, so they fit both sizes. For the middle
        // one, radius 9, the shoulders reach 4.95 + 3.15 = 8.1 below the centre and stay inside
        // the disc.
        Shape(p, Ellipse(nodes[i].x(), nodes[i].y() - r * 0.3, r * 0.32, r * 0.32), Qt::white);
        Shape(p, Ellipse(nodes[i].x(), nodes[i].y() + r * 0.55, r * 0.55, r * 0.35), Qt::white);
    }
}

void draw::Cube(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // An extruded box, its faces lit differently; a box that is a PSD template carries a layout on top.
    const QColor base = s.title.toLower().contains(u"boxit") ? QColor(0xC8, 0x94, 0x5A) : c.pop;
    // The three visible faces are built from these four corners of the lid, so shared edges meet
    // exactly. The front edge drops 20 units and the outer ones 18, which suggests perspective.
    const QPointF top(32, 3), left(8, 14), right(56, 14), middle(32, 25);
    Shape(p, Polygon({top, right, middle, left}), base.lighter(135), c.ink.darker(150), 1);
    Shape(p, Polygon({left, middle, middle + QPointF(0, 20), left + QPointF(0, 18)}), base, c.ink.darker(150), 1);
    Shape(p, Polygon({middle, right, right + QPointF(0, 18), middle + QPointF(0, 20)}), base.darker(140),
          c.ink.darker(150), 1);
    // The colour doubles as a switch: it differs from the pop colour only when the title picked
    // the cardboard brown.
    if (base != c.pop) { // the cardboard box: a tape across the lid
        // The tape joins the midpoints of two opposite edges of the lid: (20, 8.5) lies halfway
        // between top and left, (44, 19.5) halfway between middle and right. Move it if the
        // corners change.
        Line(p, {20, 8.5}, {44, 19.5}, QColor(0xE8, 0xD8, 0xB0), 3);
    } else {
        Line(p, left, left + QPointF(-6, 4), Alpha(QColor(Qt::white), 160), 1);
        Line(p, right, right + QPointF(6, 4), Alpha(QColor(Qt::white), 160), 1);
        Text(p, QRectF(8, 24, 24, 18), QStringLiteral("3D"), 10, true, Qt::white);
    }
}

void draw::Spheres(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // Material samples: balls of metal, glass and colour.
    const QString lower = s.title.toLower();
    const bool metal = lower.contains(u"metal");
    const bool vray = lower.contains(u"vray");
    const QColor metalColours[] = {QColor(0xC0, 0xC6, 0xD0), QColor(0xD4, 0xA0, 0x50), QColor(0xB0, 0x70, 0x50)};
    const QColor designColours[] = {QColor(0xE8, 0x3A, 0x5A), QColor(0x3A, 0xB0, 0xE8), QColor(0xF0, 0xC0, 0x30)};
    const QColor glassColours[] = {QColor(0x70, 0xE0, 0xD0), QColor(0x9A, 0x6A, 0xE8), QColor(0x40, 0x40, 0x48)};
    // Metal is tested first, so it wins when a title matches both words. The loop reads three
    // entries through this pointer, so the three tables need at least that many.
    const QColor* colours = metal ? metalColours : vray ? glassColours : designColours;
    // The upper ball is last in the list and so is painted over the two lower ones, which it
    // overlaps.
    const QPointF places[] = {{16, 30}, {48, 30}, {32, 17}};
    const double radii[] = {12, 12, 14};
    Shape(p, Ellipse(32, 43, 30, 3), Alpha(c.ink, 110));
    for (int i = 0; i < 3; ++i) {
        const QPointF at = places[i];
        const double r = radii[i];
        // The gradient still ends on the ball's rim, but its bright point is moved up and left by
        // about half the radius. It must stay inside the circle for the shading to wrap round
        // properly.
        QRadialGradient shade(at, r, at + QPointF(-r * 0.35, -r * 0.4));
        if (metal) { // sharp reflections
            // The tone drops to dark at 0.65 and comes back at 0.8 before darkening again. That
            // band is what reads as polished metal; the other balls fade evenly from light to
            // dark.
            shade.setColorAt(0, Qt::white);
            shade.setColorAt(0.3, colours[i].lighter(120));
            shade.setColorAt(0.65, colours[i].darker(170));
            shade.setColorAt(0.8, colours[i]);
            shade.setColorAt(1, colours[i].darker(140));
        } else {
            shade.setColorAt(0, colours[i].lighter(180));
            shade.setColorAt(0.6, colours[i]);
            shade.setColorAt(1, colours[i].darker(180));
        }
        Shape(p, Ellipse(at.x(), at.y(), r, r), shade, c.ink.darker(150), 0.6);
        Shape(p, Ellipse(at.x() - r * 0.35, at.y() - r * 0.45, r * 0.25, r * 0.15), Alpha(QColor(Qt::white), 220));
    }
}

void draw::Planks(QPainter& p, const MotifColours&, const MotifSubject&) {
    // Plywood sheets stacked at a slant, their layered edges showing.
    for (int i = 0; i < 5; ++i) {
        // Sheets are drawn from the bottom, y 33, to the top, y 9, so upper ones cover lower ones.
        // With a step of 6 and a thickness of 3.6, a strip 2.4 high of the sheet below remains
        // visible. Alternate sheets shift by 3 so that the pile looks uneven.
        const double y = 33 - i * 6;
        const double x = 6 + (i % 2) * 3;
        QPainterPath top = Polygon({{x, y}, {x + 12, y - 8}, {x + 52, y - 8}, {x + 40, y}});
        Shape(p, top, Diagonal({x, y - 8}, {x + 52, y}, QColor(0xE8, 0xC0, 0x88), QColor(0xC8, 0x94, 0x5A)),
              QColor(0x7A, 0x50, 0x28), 0.7);
        Shape(p, RoundRect(x, y, 40, 3.6, 0), QColor(0xB0, 0x7A, 0x44), QColor(0x7A, 0x50, 0x28), 0.7);
        Line(p, {x + 0.5, y + 1.8}, {x + 39.5, y + 1.8}, QColor(0xE8, 0xC8, 0x98), 0.6);
        // The end face repeats the slant of the top and the front's thickness: y - 4.4 is y - 8 +
        // 3.6. Changing the thickness means changing the front edge too.
        Shape(p, Polygon({{x + 40, y}, {x + 52, y - 8}, {x + 52, y - 4.4}, {x + 40, y + 3.6}}),
              QColor(0x9A, 0x66, 0x36), QColor(0x7A, 0x50, 0x28), 0.7);
    }
}

void draw::Hdri(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A mirror ball reflecting the sky with the sun and clouds.
    const QPointF centre(32, 23);
    QRadialGradient sky(centre, 21, centre + QPointF(-6, -8));
    sky.setColorAt(0, QColor(0xD8, 0xF0, 0xFF));
    sky.setColorAt(0.6, QColor(0x4A, 0xA0, 0xE8));
    sky.setColorAt(1, QColor(0x1A, 0x4A, 0x90));
    QPainterPath ball = Ellipse(32, 23, 21, 21);
    Shape(p, ball, sky, c.ink.darker(160), 1.1);
    p.save();
    // Sun, clouds and ground are drawn larger than needed and trimmed to the ball here.
    p.setClipPath(ball);
    // The variant moves the sun sideways, so pictures differ but repeat: variant 5 puts it at x
    // 27.
    const double sunX = 22 + s.variant % 16;
    QRadialGradient sun(QPointF(sunX, 14), 8);
    sun.setColorAt(0, Qt::white);
    sun.setColorAt(0.35, QColor(0xFF, 0xF4, 0xC0));
    sun.setColorAt(1, QColor(0xFF, 0xF0, 0xA0, 0));
    Shape(p, Ellipse(sunX, 14, 8, 8), sun);
    for (int i = 0; i < 4; ++i) {
        // A row takes its position from the variant shifted by four more bits. Variant 100 gives
        // 24 for the first row and 14 + 6 = 20 for the second. The clouds also get narrower
        // downwards, from 7 to 4, as if nearing the horizon.
        const double x = 14 + ((s.variant >> (i * 4)) % 30);
        const double y = 22 + i * 4;
        Shape(p, Ellipse(x, y, 7 - i, 2.2).united(Ellipse(x + 4, y - 1, 4, 2.4)), Alpha(QColor(Qt::white), 200));
    }
    // This wide ellipse begins at y 40 and the ball ends at 44, so the clip leaves a low, curved
    // cap of ground.
    Shape(p, Ellipse(32, 52, 30, 12), QColor(0x6A, 0x8A, 0x5A)); // the ground, curved by the ball
    p.restore();
    // Drawn after the clip is gone, because it would otherwise cut off the outer half of the
    // stroke.
    Stroke(p, Ellipse(32, 23, 21, 21), Alpha(QColor(Qt::white), 80), 1.2);
}

void draw::Texture(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A material swatch: riveted metal plates or woven carpet.
    const bool metal = s.title.toLower().contains(u"metal");
    QPainterPath swatch = RoundRect(4, 2, 56, 42, 2);
    p.save();
    p.setClipPath(swatch);
    if (metal) {
        p.fillRect(QRectF(4, 2, 56, 42),
                   Diagonal({4, 2}, {60, 44}, QColor(0x9A, 0xA2, 0xAE), QColor(0x5A, 0x62, 0x6E)));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col) {
                // The first row starts at x -4 and the second at 4, so the upright seams fall at
                // 24 and 32 and are staggered like brickwork. The part left of the swatch is
                // clipped.
                const QRectF plate(4 + col * 28 + (row % 2) * 8 - 8, 2 + row * 21, 28, 21);
                Stroke(p, RoundRect(plate.x(), plate.y(), plate.width(), plate.height(), 0), QColor(0x3A, 0x40, 0x4A),
                       1);
                // The rivets sit 3 units in from the corners of a plate, so their offsets change
                // sign from corner to corner.
                for (const QPointF& corner :
                     {plate.topLeft() + QPointF(3, 3), plate.topRight() + QPointF(-3, 3),
                      plate.bottomLeft() + QPointF(3, -3), plate.bottomRight() + QPointF(-3, -3)})
                    Shape(p, Ellipse(corner.x(), corner.y(), 1.3, 1.3), Ball(corner, 1.3, QColor(0xC8, 0xCE, 0xD8)));
            }
        // Scratches and rust.
        Line(p, {12, 30}, {26, 26}, Alpha(QColor(Qt::white), 110), 0.6);
        Shape(p, Ellipse(46, 34, 5, 3), QColor(0xA0, 0x5A, 0x2A, 120));
    } else {
        const QColor yarn = QColor::fromHsv(static_cast<int>(s.variant % 360), 110, 200);
        // The plain fill comes first and shows through between the round stitches.
        p.fillRect(QRectF(4, 2, 56, 42), yarn);
        std::uint32_t v = s.variant;
        for (double y = 3; y < 44; y += 2.2)
            for (double x = 5 + static_cast<int>(y) % 2; x < 60; x += 2.2) {
                // Seeded by the variant, this sequence gives the same carpet again for the same
                // input, and unsigned overflow simply wraps. The top eight bits choose the shade:
                // with variant 0 the first stitch gets 60 % 40 = 20, hence darker(120). The factor
                // runs from 100, which changes nothing, to 139.
                v = v * 1664525u + 1013904223u;
                Shape(p, Ellipse(x, y, 1.1, 1.1), yarn.darker(100 + (v >> 24) % 40));
            }
    }
    p.restore();
    // The border waits until the clip is lifted; inside it, half its width would be lost.
    Stroke(p, swatch, c.ink.darker(150), 1);
}

void draw::Skyline(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // Towers against the sky, some windows lit; a clock tower stands in for the old city.
    const bool london = s.title.toLower().contains(u"london");
    // A tower is given by its left edge, width and height. All stand on y 46, so the top is at 46
    // - h.
    struct Tower {
        double x, w, h;
    };
    const Tower towers[] = {{2, 9, 22}, {10, 8, 34}, {18, 10, 26}, {27, 9, 44}, {36, 8, 30}, {44, 10, 38}, {54, 8, 20}};
    for (int i = 0; i < 7; ++i) {
        const Tower& t = towers[i];
        const QColor body = QColor::fromHsv(215, 40, 60 + i % 3 * 25);
        // The fourth tower is the tallest, at 44, which is why it becomes the clock tower. If the
        // table is reordered, this index has to follow.
        if (london && i == 3) {
            // The roof takes its 8 units out of the tower's height, so the walls start at y 10 and
            // the peak is at y 2. The dial is centred at y 15, just below the roof.
            Shape(p, RoundRect(t.x, 46 - t.h + 8, t.w, t.h - 8, 0), QColor(0xB8, 0x9A, 0x60), c.ink.darker(150), 0.7);
            Shape(p, Polygon({{t.x, 46 - t.h + 8}, {t.x + t.w / 2, 46 - t.h}, {t.x + t.w, 46 - t.h + 8}}),
                  QColor(0x8A, 0x70, 0x40));
            Shape(p, Ellipse(t.x + t.w / 2, 46 - t.h + 13, 3, 3), QColor(0xFB, 0xF4, 0xE0), c.ink, 0.6);
            // Leaves out the ordinary walls and windows, which would paint over the clock tower.
            continue;
        }
        Shape(p, RoundRect(t.x, 46 - t.h, t.w, t.h, 0), Vertical(46 - t.h, 46, body.lighter(130), body),
              c.ink.darker(150), 0.7);
        for (double wy = 46 - t.h + 3; wy < 44; wy += 4)
            for (double wx = t.x + 2; wx < t.x + t.w - 2; wx += 3) {
                // A fixed formula decides which windows glow, so the skyline doesn't change
                // between runs. In the first tower the window at (4, 27) gives 109 % 5 = 4 and
                // stays dark, while the one at (7, 27) gives 130 % 5 = 0 and is lit.
                const bool lit = static_cast<int>(wx * 7 + wy * 3) % 5 < 2;
                Shape(p, RoundRect(wx, wy, 1.5, 2, 0), lit ? QColor(0xFF, 0xE0, 0x70) : QColor(0x9A, 0xB4, 0xD0));
            }
    }
}

void draw::Interior(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A sofa with cushions, a lamp and a picture on the wall.
    const QColor sofa(0x3A, 0x8A, 0xA0);
    Shape(p, RoundRect(22, 2, 18, 13, 0.8), QColor(0xFD, 0xFD, 0xF8), c.ink, 0.8);
    Landscape(p, QRectF(24, 4, 14, 9), 30);
    // The sofa is built from back to front: backrest, arms, seat, then cushions. A different order
    // would hide the cushions behind the seat or the arms behind the backrest.
    Shape(p, RoundRect(8, 20, 46, 14, 4), sofa.darker(115), c.ink.darker(150), 1);
    Shape(p, RoundRect(4, 24, 9, 16, 3), sofa, c.ink.darker(150), 1);
    Shape(p, RoundRect(49, 24, 9, 16, 3), sofa, c.ink.darker(150), 1);
    Shape(p, RoundRect(11, 30, 40, 10, 2), sofa.lighter(115), c.ink.darker(150), 1);
    Shape(p, RoundRect(14, 22, 10, 9, 3), QColor(0xFF, 0xC9, 0x33), c.ink, 0.7);
    Shape(p, RoundRect(38, 22, 10, 9, 3), QColor(0xFF, 0x6F, 0x5E), c.ink, 0.7);
    Line(p, {9, 40}, {9, 45}, QColor(0x5A, 0x3A, 0x20), 1.6);
    Line(p, {53, 40}, {53, 45}, QColor(0x5A, 0x3A, 0x20), 1.6);
    Line(p, {59, 10}, {59, 44}, QColor(0x40, 0x40, 0x44), 1.2);
    // The shade follows the pole and overlaps its top by one unit, so no gap shows between them.
    Shape(p, Polygon({{55, 3}, {63, 3}, {62, 11}, {56, 11}}), QColor(0xFF, 0xF0, 0xC0), c.ink, 0.7);
}

void draw::Tag(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A blank white label on a string: a product to put one's own name on.
    QPainterPath tag;
    tag.moveTo(14, 12);
    tag.lineTo(50, 12);
    tag.quadTo(54, 12, 54, 16);
    tag.lineTo(54, 36);
    tag.quadTo(54, 40, 50, 40);
    tag.lineTo(14, 40);
    tag.lineTo(4, 26);
    tag.closeSubpath();
    p.save();
    // Moving to (32, 26), turning and moving back rotates the label about that point while its
    // path keeps plain canvas coordinates.
    p.translate(32, 26);
    p.rotate(-12);
    p.translate(-32, -26);
    Shape(p, tag, Vertical(12, 40, Qt::white, QColor(0xE4, 0xE8, 0xEE)), c.ink.darker(150), 1.1);
    // The hole is a disc in the ground colour laid on the label, not an opening in the path, so
    // whatever lies behind does not show through.
    Shape(p, Ellipse(12, 26, 2.6, 2.6), c.ground, c.ink, 0.8);
    Line(p, {20, 22}, {46, 22}, QColor(0xC0, 0xC6, 0xD0), 2);
    Line(p, {20, 28}, {40, 28}, QColor(0xC0, 0xC6, 0xD0), 2);
    Line(p, {20, 33.5}, {44, 33.5}, QColor(0xC0, 0xC6, 0xD0), 2);
    p.restore();
    QPainterPath string;
    string.moveTo(12, 27);
    // The string is drawn after the restore, in unturned coordinates. If the label's angle or
    // pivot changes, its starting point must be adjusted by hand.
    string.cubicTo(4, 20, 6, 8, 14, 2);
    Stroke(p, string, c.ink.darker(120), 1.1);
}

void draw::StickyNote(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A page whose footer sticks to the bottom, and a note stuck on it.
    Shape(p, RoundRect(6, 2, 40, 42, 2), QColor(0xFB, 0xFB, 0xFB), c.ink, 0.9);
    Shape(p, RoundRect(6, 2, 40, 7, 2), QColor(0x5A, 0x62, 0x70));
    for (int i = 0; i < 4; ++i)
        Line(p, {10, 14.0 + i * 5}, {42.0 - (i % 2) * 8, 14.0 + i * 5}, QColor(0xB8, 0xBE, 0xC8), 1.5);
    // The footer bar is inset by half a unit at the sides and bottom, so the page's outline stays
    // visible round it.
    Shape(p, RoundRect(6.5, 36, 39, 7.5, 1.5), c.accent);
    QPainterPath note = Polygon({{36, 18}, {60, 16}, {61, 38}, {47, 42}, {38, 41}});
    Shape(p, note, Vertical(16, 42, QColor(0xFF, 0xF1, 0x7A), QColor(0xF8, 0xD8, 0x30)), QColor(0xA8, 0x88, 0x00), 0.9);
    // The triangle shares the note's lower right edge, from (47, 42) to (61, 38), and folds
    // inwards to (50, 37). Its darker tone makes it look like a curled corner, so it must keep
    // those two points in common with the note.
    Shape(p, Polygon({{47, 42}, {61, 38}, {50, 37}}), QColor(0xE0, 0xB8, 0x10));
    // The strip of tape is translucent and drawn last, so the top edge of the note shows through
    // it.
    Shape(p, RoundRect(44, 14, 9, 4, 1), Alpha(QColor(0xE0, 0xE8, 0xF0), 200));
}
