// Trovella thumbnail maker: the web and code.
#include "motif_kit.h"

#include <QRegularExpression>

using namespace kit;

namespace {

// Pale grey for simulated body text and thin rules on light pages. On the dark website page a
// different grey replaces it.
const QColor kLine(0xB4, 0xBC, 0xC8);
// The stronger grey, for headings, field labels and menu entries that must stand out from kLine.
const QColor kDarkLine(0x5A, 0x62, 0x70);

// A browser window: frame, title bar with three dots, and the page area it returns.
QRectF Browser(QPainter& p, const QRectF& r, const MotifColours& c, bool dark = false) {
    // The frame goes down first and everything else is painted over it, so the order of these
    // calls matters. Offsets are fixed units while widths follow r, so r has to be clearly wider
    // than the 18 units that the address field gives up.
    Shape(p, RoundRect(r.x(), r.y(), r.width(), r.height(), 2.5),
          dark ? QColor(0x26, 0x28, 0x2E) : QColor(0xFB, 0xFC, 0xFD), c.ink.darker(160), 1);
    Shape(p, RoundRect(r.x() + 0.5, r.y() + 0.5, r.width() - 1, 5.5, 2),
          dark ? QColor(0x40, 0x44, 0x4C) : QColor(0xDD, 0xE2, 0xEA));
    const QColor dots[] = {QColor(0xFF, 0x5F, 0x57), QColor(0xFF, 0xBD, 0x2E), QColor(0x28, 0xC8, 0x40)};
    for (int i = 0; i < 3; ++i)
        Shape(p, Ellipse(r.x() + 3.5 + i * 3.2, r.y() + 3.2, 1.1, 1.1), dots[i]);
    // The address field starts at 14, clear of the last dot, which ends at 3.5 + 2 * 3.2 + 1.1 =
    // 11.0, and stops 4 units short of the right edge.
    Shape(p, RoundRect(r.x() + 14, r.y() + 1.8, r.width() - 18, 2.8, 1.4),
          dark ? QColor(0x2E, 0x30, 0x36) : QColor(Qt::white));
    // The page starts half a unit below the title bar and stays one unit inside the frame at the
    // sides and bottom. For r = (3, 2, 58, 42) it is (4, 8.5, 56, 34.5). Callers place their
    // content relative to this rectangle, so changing these numbers shifts every drawing that uses
    // a browser window.
    return QRectF(r.x() + 1, r.y() + 6.5, r.width() - 2, r.height() - 7.5);
}

void TextLines(QPainter& p, double x, double y, double width, int count, double gap, const QColor& colour,
               double weight = 1.2) {
    for (int i = 0; i < count; ++i)
        Line(p, {x, y + i * gap}, {x + width * (i == count - 1 ? 0.6 : 1.0), y + i * gap}, colour, weight);
}

void Hero(QPainter& p, const QRectF& r, const MotifColours& c) {
    p.fillRect(r, Diagonal(r.topLeft(), r.bottomRight(), c.pop.lighter(120), c.pop.darker(130)));
    p.save();
    // The ellipse is centred on the bottom edge and reaches 15 per cent of the width past the
    // right one, so without the clip it would spill over the content around r. The save and
    // restore pair keeps the clip from affecting whatever is drawn next.
    p.setClipRect(r);
    Shape(p, Ellipse(r.right() - r.width() * 0.25, r.bottom(), r.width() * 0.4, r.height() * 0.7),
          Alpha(QColor(Qt::white), 60));
    p.restore();
}

} // namespace

// Chooses a layout and a light or dark scheme separately: the scheme depends only on the title,
// the layout on the title first and on s.index otherwise. All layouts measure from the rectangle
// that Browser returns.
void draw::Website(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const QString lower = s.title.toLower();
    // A plain substring test on the lower-cased title, so capitals make no difference and a longer
    // word that contains it counts too.
    const bool dark = lower.contains(u"black");
    // Titles that say what they look like get that layout; the others take turns over the remaining three.
    const int turns[] = {0, 1, 4};
    // An index of 5 gives 5 % 3 = 2 and so layout 4, the default branch of the switch. The index
    // must not be negative, as the remainder is used directly as an array position. A title match
    // below overrides this choice, and "minimal" is tested before "folio", so a title with both
    // gets layout 3.
    int layout = turns[s.index % 3];
    if (lower.contains(u"minimal"))
        layout = 3;
    else if (lower.contains(u"folio"))
        layout = 2;
    const QRectF page = Browser(p, QRectF(3, 2, 58, 42), c, dark);
    const QColor text = dark ? QColor(0x8A, 0x90, 0x9A) : kLine;
    // Left margin and usable width shared by the layouts. With the window above, x is 6.5 and w is
    // 51; the fixed column steps in the cases below are fitted to that width and would need
    // changing along with the window.
    const double x = page.x() + 2.5;
    const double w = page.width() - 5;
    switch (layout) {
    case 0: // a header, a wide picture and three columns
        Shape(p, RoundRect(x, page.y() + 1.5, 10, 3, 1), c.accent);
        TextLines(p, x + 28, page.y() + 3, 24, 1, 0, text, 1.4);
        Hero(p, QRectF(x, page.y() + 6.5, w, 14), c);
        // Columns 16 wide at a step of 18 leave a gutter of 2. Card and text use the same x, so
        // each text block sits right under its card.
        for (int i = 0; i < 3; ++i) {
            Shape(p, RoundRect(x + i * 18, page.y() + 23, 16, 5, 0.8), Alpha(c.ground, 170));
            TextLines(p, x + i * 18, page.y() + 31, 16, 2, 2.8, text, 1);
        }
        break;
    case 1: // a side bar and blocks of content
        Shape(p, RoundRect(x, page.y() + 1.5, 13, page.height() - 3, 1), dark ? QColor(0x34, 0x37, 0x3E) : c.ink);
        TextLines(p, x + 2.5, page.y() + 5, 8, 5, 4.5, Alpha(QColor(Qt::white), 160), 1.2);
        // The content begins 16 units in: 13 for the side bar and 3 for the gap. The hero and the
        // blocks below it share that left edge.
        Hero(p, QRectF(x + 16, page.y() + 1.5, w - 16, 12), c);
        for (int i = 0; i < 2; ++i) {
            Shape(p, RoundRect(x + 16 + i * 19.5, page.y() + 16, 17.5, 9, 1), Alpha(c.ground, 170));
            TextLines(p, x + 16 + i * 19.5, page.y() + 28.5, 17.5, 2, 2.8, text, 1);
        }
        break;
    case 2: // a portfolio: a slogan over a grid of works
        TextLines(p, x + 10, page.y() + 3.5, w - 20, 1, 0, dark ? QColor(0xE0, 0xE4, 0xEA) : kDarkLine, 2);
        TextLines(p, x + 16, page.y() + 7.5, w - 32, 1, 0, text, 1);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col) {
                // Each of the eight tiles gets its own hue, 40 degrees on from the one before.
                // Offsets run from 0 to 280, so none comes round to the first again, and the
                // remainder keeps the sum within the hue range: a base of 200 gives (200 + 280) %
                // 360 = 120 for the last tile. Saturation and value are fixed so that the tiles
                // look equally strong.
                const QColor tile = QColor::fromHsv((c.pop.hsvHue() + (row * 4 + col) * 40) % 360, 120, 230);
                Shape(p, RoundRect(x + col * 13.2, page.y() + 11 + row * 11.5, 11.5, 10, 1), tile);
            }
        break;
    case 3: // minimal: one big heading and a narrow column
        Line(p, {x + 8, page.y() + 7}, {x + w - 8, page.y() + 7}, dark ? QColor(0xE0, 0xE4, 0xEA) : kDarkLine, 3);
        Shape(p, Ellipse(x + w / 2, page.y() + 13.5, 2, 2), c.accent);
        TextLines(p, x + 12, page.y() + 19, w - 24, 5, 3.2, text, 1);
        break;
    default: // a landing page: a full-width band with a call to action, then three features
        // The band uses the page rectangle itself and not x and w, so it touches both sides of the
        // window. The texts and the button on it are inset equally left and right, which centres
        // them.
        Hero(p, QRectF(page.x(), page.y(), page.width(), 18), c);
        Line(p, {x + 8, page.y() + 6}, {x + w - 8, page.y() + 6}, Qt::white, 2.4);
        Line(p, {x + 14, page.y() + 10}, {x + w - 14, page.y() + 10}, Alpha(QColor(Qt::white), 190), 1);
        Shape(p, RoundRect(x + w / 2 - 7, page.y() + 12.5, 14, 4, 2), c.accent);
        for (int i = 0; i < 3; ++i) {
            // Icon and text share an axis: the text starts at x + 2 and is 12 wide, so its middle
            // is x + 8, the centre of the circle.
            Shape(p, Ellipse(x + 8 + i * 18, page.y() + 23.5, 3.2, 3.2), Alpha(c.ground, 200));
            TextLines(p, x + 2 + i * 18, page.y() + 30, 12, 2, 2.8, text, 1);
        }
        break;
    }
}

// Draws the window, side bar, three figure boxes and an empty panel for every entry, then fills
// the panel by s.index % 3: 2 gives a table, 1 gives bars with a ring, and 0 falls through to the
// line chart. The first two return early, so anything meant for all three has to come before them.
void draw::Admin(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A dashboard: a dark side bar, figures in boxes and a line chart.
    const QRectF page = Browser(p, QRectF(3, 2, 58, 42), c);
    Shape(p, RoundRect(page.x(), page.y(), 12, page.height(), 0.5), QColor(0x2A, 0x30, 0x3C));
    for (int i = 0; i < 5; ++i)
        Shape(p, RoundRect(page.x() + 2.5, page.y() + 3 + i * 5.5, 7, 2.4, 1),
              i == 1 ? c.pop : QColor(0x6A, 0x74, 0x84));
    const QColor boxes[] = {QColor(0x4C, 0xC8, 0x5A), QColor(0x4F, 0x9B, 0xFF), QColor(0xFF, 0x8A, 0x3A)};
    for (int i = 0; i < 3; ++i)
        Shape(p, RoundRect(page.x() + 15 + i * 14.5, page.y() + 2.5, 12.5, 7, 1), boxes[i]);
    // The panel spans the figure boxes exactly: they end at 15 + 2 * 14.5 + 12.5 = 56.5, and so
    // does 15 + 41.5.
    Shape(p, RoundRect(page.x() + 15, page.y() + 12.5, 41.5, 21, 1), QColor(0xF0, 0xF3, 0xF7), kLine, 0.6);
    if (s.index % 3 == 2) { // a table of members, each with an avatar and a state
        for (int i = 0; i < 4; ++i) {
            const double y = page.y() + 15.5 + i * 4.6;
            Shape(p, Ellipse(page.x() + 19, y, 1.6, 1.6), Bright(s.variant + i));
            Line(p, {page.x() + 22.5, y}, {page.x() + 40, y}, kLine, 1.2);
            // The third row takes the orange state and the others the green one, so the table
            // shows more than one state whatever the variant.
            Shape(p, RoundRect(page.x() + 45, y - 1.4, 8, 2.8, 1.4), i == 2 ? boxes[2] : boxes[0]);
        }
        return;
    }
    if (s.index % 3 == 1) { // bars, and a ring of shares beside them
        for (int i = 0; i < 5; ++i) {
            // Bar heights run from 5 to 15. Shifting by three more bits for each bar draws
            // different heights from one number without a generator. A variant of 1000 gives
            // remainders 10, 4, 4, 1 and 0, so heights of 15, 9, 9, 6 and 5. Subtracting h from
            // the common base line makes the bars grow upwards.
            const double h = 5 + (s.variant >> (i * 3)) % 11;
            Shape(p, RoundRect(page.x() + 18 + i * 4.5, page.y() + 31 - h, 3.2, h, 0.6), i % 2 ? boxes[1] : c.pop);
        }
        // Without this the ellipse would be filled with whatever brush the earlier drawing left
        // set, and the ring would become a disc.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xD8, 0xDE, 0xE6), 3.2));
        p.drawEllipse(QPointF(page.x() + 48, page.y() + 23), 5.5, 5.5);
        p.setPen(QPen(boxes[2], 3.2, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // starts at the top and runs 250 degrees clockwise, about 69 per cent of the ring. The
        // rectangle is the bounding box of the pale ellipse above, so the two must move together.
        // The flat cap ends the arc at its true angle.
        p.drawArc(QRectF(page.x() + 42.5, page.y() + 17.5, 11, 11), 90 * 16, -250 * 16);
        return;
    }
    QPainterPath line;
    QPainterPath area;
    // The basic shape of the curve, measured downwards, so smaller numbers are higher on the
    // chart. The loop only nudges these values, which keeps a general rise in each variant.
    const double points[] = {14, 9, 12, 6, 10, 4, 7};
    std::uint32_t v = s.variant;
    for (int i = 0; i < 7; ++i) {
        // A linear congruential step; unsigned overflow wraps by definition, so the same variant
        // draws the same chart on each run. Only the top bits are used below, as the low bits of
        // such a generator repeat quickly. The nudge is 0 to 3: with a variant of 0 the first one
        // is 3, which puts the first point at 14 + 14 + 3 = 31, still above the area's floor at
        // 32.
        v = v * 1664525u + 1013904223u;
        const QPointF at(page.x() + 17 + i * 6.3, page.y() + 14 + points[i] + (v >> 28) % 4);
        if (i == 0) {
            line.moveTo(at);
            // The area starts on the floor below the first point, follows the same points as the
            // line, and is closed along the floor after the loop. The two x values on the floor
            // have to match those of the first and last point, or the sides would slant.
            area.moveTo(page.x() + 17, page.y() + 32);
        }
        line.lineTo(at);
        area.lineTo(at);
    }
    area.lineTo(page.x() + 17 + 6 * 6.3, page.y() + 32);
    area.closeSubpath();
    // The fill comes first so that the line stays crisp on top of it.
    Shape(p, area, Alpha(c.pop, 80));
    Stroke(p, line, c.pop.darker(130), 1.4);
}

void draw::Newspaper(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A paper: a masthead with the title's first word, headline, picture and columns; on a phone for an app.
    QString masthead = s.title.section(u' ', 0, 0).toUpper();
    // The class lists capitals only, which is why the word is put in upper case first. Hyphens,
    // punctuation and accented letters drop out: "e-News" becomes ENEWS, shown as ENEW on the
    // phone and in full on the paper. A first word with none of these characters leaves the
    // masthead bar blank.
    masthead.remove(QRegularExpression(QStringLiteral("[^A-Z0-9]")));
    if (s.title.toLower().contains(u"iphone")) {
        Shape(p, RoundRect(17, 0.5, 30, 45, 4.5), Vertical(0, 45, QColor(0x3B, 0x3F, 0x47), QColor(0x15, 0x17, 0x1B)),
              c.ink.darker(170), 1);
        Shape(p, RoundRect(19.5, 5, 25, 35, 0.8), QColor(0xF6, 0xF4, 0xEC));
        Shape(p, RoundRect(19.5, 5, 25, 6, 0.5), c.accent);
        Text(p, QRectF(19.5, 5, 25, 6), masthead.left(4), 4.5, true, Qt::white);
        Landscape(p, QRectF(21.5, 13, 21, 11), c.pop.hsvHue());
        TextLines(p, 21.5, 27, 21, 4, 3.2, kLine.darker(120), 1);
        Shape(p, Ellipse(32, 42.7, 1.5, 1.5), QColor(0x55, 0x5A, 0x66));
        return;
    }
    // The sheet is slightly skewed while its contents stay upright, so they are kept well inside
    // its corners.
    Shape(p, Polygon({{9, 4}, {57, 2}, {59, 42}, {7, 44}}), QColor(0xF6, 0xF4, 0xEC), c.ink.darker(150), 1);
    Shape(p, RoundRect(12, 6, 42, 6, 0.5), QColor(0x2A, 0x2E, 0x36));
    Text(p, QRectF(12, 5.5, 42, 7), masthead.left(10), 6, true, Qt::white);
    Line(p, {12, 15.5}, {54, 15.5}, QColor(0x30, 0x34, 0x3C), 2.2);
    Landscape(p, QRectF(12, 19, 21, 14), c.pop.hsvHue());
    for (int i = 0; i < 5; ++i)
        Line(p, {36, 20.0 + i * 3.6}, {54, 20.0 + i * 3.6}, kLine.darker(120), 1);
    // Three columns 12.5 wide at a step of 14.5, two lines each; the second line is the short one.
    for (int col = 0; col < 3; ++col)
        TextLines(p, 12 + col * 14.5, 36, 12.5, 2, 3, kLine.darker(120), 1);
}

void draw::Banner(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A rotating banner: the current slide, arrows either side and a dot per slide below.
    const QRectF slide(8, 6, 48, 28);
    const QColor colour = Bright(s.variant);
    // The neighbouring slide is painted first, narrower and 3 units higher, so that only its top
    // edge shows above the current one. It takes the next variant to be coloured apart from the
    // front slide.
    Shape(p, RoundRect(slide.x() + 4, slide.y() - 3, slide.width() - 8, slide.height(), 2),
          Bright(s.variant + 1).darker(120), c.ink, 0.8);
    Shape(p, RoundRect(slide.x(), slide.y(), slide.width(), slide.height(), 2),
          Diagonal(slide.topLeft(), slide.bottomRight(), colour.lighter(130), colour.darker(130)), c.ink.darker(150),
          1);
    Line(p, {14, 14}, {36, 14}, Qt::white, 3);
    Line(p, {14, 20}, {30, 20}, Alpha(QColor(Qt::white), 200), 1.6);
    Shape(p, RoundRect(14, 24.5, 12, 5, 2.5), Qt::white);
    // The colour comes from the whole variant and the picture from the bits above the lowest four,
    // so neighbouring variants change colour but mostly keep their picture. A variant of 20 gives
    // 1, the percent sign; 37 gives 2, the triangle.
    switch ((s.variant >> 4) % 3) { // what the current slide shows
    case 0:
        Shape(p, StarPath({46, 21}, 8, 3.5, 5), Alpha(QColor(Qt::white), 200));
        break;
    case 1:
        Shape(p, Ellipse(46, 20, 7, 7), Alpha(QColor(Qt::white), 200));
        Text(p, QRectF(39, 13, 14, 14), QStringLiteral("%"), 9, true, colour.darker(140));
        break;
    default:
        Shape(p, Polygon({{42, 14}, {52, 20}, {42, 26}}), Alpha(QColor(Qt::white), 210));
        break;
    }
    // One body draws both arrows, with side as the sign that mirrors them. On the right the centre
    // is x = 61, the tip at 63 and the base at 59.8; on the left the same offsets point the other
    // way.
    for (double side : {-1.0, 1.0}) {
        const QPointF at(32 + side * 29, 20);
        Shape(p, Ellipse(at.x(), at.y(), 4.2, 4.2), Alpha(QColor(0x20, 0x22, 0x28), 200));
        Shape(p, Polygon({at + QPointF(side * 2, 0), at + QPointF(-side * 1.2, -2.4), at + QPointF(-side * 1.2, 2.4)}),
              Qt::white);
    }
    for (int i = 0; i < 4; ++i)
        Shape(p, Ellipse(24 + i * 5.3, 40, 1.8, 1.8),
              i == s.index % 4 ? QColor(Qt::white) : Alpha(QColor(Qt::white), 110));
}

// Shares the frame, landscape and progress bar between both kinds; only the overlay on the picture
// differs.
void draw::Slider(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A picture slider; with Ken Burns, the frame that slowly closes in on the picture.
    const bool kenBurns = s.title.toLower().contains(u"burns");
    Shape(p, RoundRect(4, 3, 56, 34, 2), QColor(0xFB, 0xFB, 0xFB), c.ink.darker(150), 1);
    Landscape(p, QRectF(6, 5, 52, 30), c.pop.hsvHue());
    if (kenBurns) {
        p.setPen(QPen(Qt::white, 1.2, Qt::DashLine));
        // Keeps the dashed frame hollow, so the landscape stays visible inside it.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(22, 12, 26, 16));
        for (const QPointF& corner : {QPointF(6, 5), QPointF(58, 5), QPointF(6, 35), QPointF(58, 35)}) {
            // Pairs each corner of the picture with the same corner of the dashed frame by testing
            // which half it lies in. The guide then starts 35 per cent of the way in: from (6, 5)
            // towards (22, 12) it begins at (11.6, 7.45), leaving the picture's corners free.
            const QPointF inner(corner.x() < 30 ? 22 : 48, corner.y() < 20 ? 12 : 28);
            Line(p, corner + (inner - corner) * 0.35, inner, Alpha(QColor(Qt::white), 200), 1);
        }
    } else {
        for (double side : {-1.0, 1.0}) {
            const QPointF at(32 + side * 22, 20);
            Shape(p, Ellipse(at.x(), at.y(), 3.6, 3.6), Alpha(QColor(Qt::white), 220));
            Shape(p, Polygon({at + QPointF(side * 1.8, 0), at + QPointF(-side * 1, -2), at + QPointF(-side * 1, 2)}),
                  c.ink);
        }
    }
    // The progress bar under the slide.
    Shape(p, RoundRect(12, 41, 40, 2.6, 1.3), Alpha(QColor(Qt::white), 130));
    // The filled part ends at 12 + 22 = 34, which is where the knob is centred. Change the width
    // and the knob's x together.
    Shape(p, RoundRect(12, 41, 22, 2.6, 1.3), c.accent);
    Shape(p, Ellipse(34, 42.3, 2.6, 2.6), Qt::white, c.ink, 0.6);
}

// Works in layers: the page with its text, a translucent sheet over it, then the picture and
// controls at full strength.
void draw::Lightbox(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A page dimmed behind one picture shown large, with its close button.
    const QRectF page = Browser(p, QRectF(2, 2, 60, 42), c);
    TextLines(p, page.x() + 3, page.y() + 4, page.width() - 6, 8, 4, kLine, 1.4);
    // Must follow the text and precede the picture, since it darkens whatever is already there. It
    // covers just the page area, so the window's title bar keeps its colours.
    p.fillRect(page, QColor(0x10, 0x12, 0x18, 170));
    Shape(p, RoundRect(15, 11, 34, 27, 1), Qt::white, c.ink, 0.6);
    // The remainder gives a hue from 0 to 359. The picture leaves a border of 2 units on three
    // sides and 5 below, where the caption line goes.
    Landscape(p, QRectF(17, 13, 30, 20), static_cast<int>(s.variant % 360));
    Line(p, {18, 35.5}, {34, 35.5}, kLine, 1);
    Shape(p, Ellipse(48.5, 11.5, 3.4, 3.4), QColor(0x22, 0x22, 0x22), Qt::white, 1);
    Line(p, {47.2, 10.2}, {49.8, 12.8}, Qt::white, 1);
    Line(p, {49.8, 10.2}, {47.2, 12.8}, Qt::white, 1);
    for (double side : {-1.0, 1.0})
        Shape(p, Polygon({QPointF(32 + side * 26, 24), QPointF(32 + side * 23, 21), QPointF(32 + side * 23, 27)}),
              Alpha(QColor(Qt::white), 220));
}

// Has two unrelated drawings: titles with "resizable" get the glossy buttons and return, the
// others get the kit of elements.
void draw::Buttons(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    if (s.title.toLower().contains(u"resizable")) {
        // Glossy buttons of three sizes, the largest being stretched by its corner handle.
        const double widths[] = {40, 28, 18};
        for (int i = 0; i < 3; ++i) {
            const QColor colour = Bright(s.variant + i);
            const double w = widths[i];
            // Heights are 11, 9 and 7, shrinking along with the widths. Half the height as corner
            // radius gives the buttons round ends.
            const double h = 11 - i * 2;
            const QRectF r(4, 3 + i * 14, w, h);
            Shape(p, RoundRect(r.x(), r.y(), w, h, h / 2),
                  Vertical(r.top(), r.bottom(), colour.lighter(130), colour.darker(120)), colour.darker(170), 0.9);
            // The gloss is a paler strip over the upper part, inset by 2 at each side, with a
            // radius of half its own height so that it follows the button's round ends.
            Shape(p, RoundRect(r.x() + 2, r.y() + 1, w - 4, h * 0.42, h * 0.21), Alpha(QColor(Qt::white), 110));
            Line(p, {r.x() + w * 0.25, r.center().y() + 0.5}, {r.x() + w * 0.75, r.center().y() + 0.5}, Qt::white, 1.6);
        }
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The dashed outline is the size being dragged to, wider than the first button, and the
        // handle below sits on its lower right corner.
        p.drawRoundedRect(QRectF(2, 1, 58, 15), 7, 7);
        Shape(p, RoundRect(57, 13, 5, 5, 1), Qt::white, c.ink, 0.8);
        Line(p, {46, 28}, {58, 40}, Qt::white, 1.8);
        Shape(p, Polygon({{60, 42}, {54, 41}, {59, 36}}), Qt::white);
        Shape(p, Polygon({{44, 26}, {50, 27}, {45, 32}}), Qt::white);
        return;
    }
    // A kit of web elements: tabs over a panel, a search field, a switch, a check box and radio buttons.
    Shape(p, RoundRect(3, 2, 14, 7, 1.5), Qt::white, c.ink, 0.8);
    Shape(p, RoundRect(18, 2, 14, 7, 1.5), Alpha(QColor(Qt::white), 150), c.ink, 0.8);
    // The panel starts at 8 while the tabs reach down to 9, so painting it after them hides their
    // lower edges and makes them look attached. Painted before the tabs, it would be cut by their
    // outlines.
    Shape(p, RoundRect(3, 8, 40, 18, 1.5), Qt::white, c.ink, 0.8);
    TextLines(p, 7, 13, 30, 3, 4, kLine, 1.3);
    Shape(p, RoundRect(3, 30, 40, 8, 4), Qt::white, c.ink, 0.8);
    Stroke(p, Ellipse(9, 34, 2, 2), kDarkLine, 1);
    Line(p, {10.5, 35.5}, {12, 37}, kDarkLine, 1);
    Shape(p, RoundRect(32, 31.5, 9, 5, 2.5), Bright(s.variant), QColor(Qt::transparent), 0);
    Shape(p, RoundRect(48, 4, 13, 7, 3.5), QColor(0x4C, 0xC8, 0x5A), c.ink, 0.8);
    // The knob is at the right end of the green track, which shows the switch as on.
    Shape(p, Ellipse(57.5, 7.5, 2.8, 2.8), Qt::white);
    Shape(p, RoundRect(50, 17, 9, 9, 1.5), Qt::white, c.ink, 0.9);
    QPainterPath tick;
    tick.moveTo(52, 21.5);
    tick.lineTo(54, 23.8);
    tick.lineTo(57.5, 18.8);
    Stroke(p, tick, QColor(0x2A, 0x9A, 0x3A), 1.6);
    Shape(p, Ellipse(50, 36, 4, 4), Qt::white, c.ink, 0.9);
    Shape(p, Ellipse(50, 36, 1.8, 1.8), c.accent);
    Shape(p, Ellipse(59, 36, 4, 4), Qt::white, c.ink, 0.9);
}

void draw::Form(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A contact form: labelled fields, a message box and a send button; a paper plane sets off.
    Shape(p, RoundRect(6, 2, 42, 42, 2.5), QColor(0xFB, 0xFC, 0xFD), c.ink.darker(150), 1);
    for (int i = 0; i < 2; ++i) {
        Line(p, {10, 7.0 + i * 9}, {20, 7.0 + i * 9}, kDarkLine, 1.2);
        Shape(p, RoundRect(10, 9 + i * 9, 34, 4.5, 1), Qt::white, kLine, 0.8);
    }
    Line(p, {10, 25}, {22, 25}, kDarkLine, 1.2);
    Shape(p, RoundRect(10, 27, 34, 9, 1), Qt::white, kLine, 0.8);
    const QColor button = Bright(s.variant);
    Shape(p, RoundRect(28, 38, 16, 4.5, 2), Vertical(38, 42.5, button.lighter(120), button.darker(115)));
    // A badge names what drives the form: the language or technique in the title, or the product's initial.
    QString badge = s.title.left(1).toUpper();
    // The loop has no break, so the last match in this order wins: a title with both PHP and AJAX
    // shows AJAX. The test is case-sensitive, so "Ajax" does not match and such a title falls back
    // to its first letter.
    for (const char* word : {"PHP", "AJAX", ".NET"})
        if (s.title.contains(QLatin1String(word)))
            badge = QString::fromLatin1(word);
    // The badge grows with its text and stays centred on x = 50: one letter gives 9.6 units, three
    // give 18.8 and four give 23.4, which reaches from 38.3 to 61.7. A longer word in the list
    // would run further out on both sides. Painted after the form, the badge covers part of the
    // message box and, when wide, of the button.
    const double badgeWidth = 5 + 4.6 * badge.size();
    Shape(p, RoundRect(50 - badgeWidth / 2, 30, badgeWidth, 10, 5), c.accent, Qt::white, 1);
    Text(p, QRectF(50 - badgeWidth / 2, 30, badgeWidth, 10), badge, 6.5, true, Qt::white);
    QPainterPath plane = Polygon({{44, 12}, {62, 4}, {55, 20}});
    Shape(p, plane, Qt::white, c.ink.darker(140), 0.9);
    // The darker fold lies over the plane and shares its nose at (62, 4), which gives the flat
    // shape its depth.
    Shape(p, Polygon({{51, 12}, {62, 4}, {52, 16}}), QColor(0xD8, 0xDE, 0xE8), c.ink.darker(140), 0.7);
}

void draw::Envelope(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // An envelope with a letter rising out of it, and the at-sign of e-mail.
    Shape(p, RoundRect(8, 16, 48, 28, 2), QColor(0xF0, 0xE6, 0xD0), c.ink.darker(150), 1);
    // The order of the layers puts the letter inside: the back is already painted, and the front
    // pieces that follow cover the letter's lower part. The notch in the front runs from (8, 17)
    // down to (32, 33), so the letter's left edge at x = 14 disappears at y = 21.
    Shape(p, RoundRect(14, 2, 36, 30, 1), Qt::white, c.ink, 0.8);
    TextLines(p, 18, 8, 28, 4, 4, kLine, 1.3);
    Shape(p, Polygon({{8, 17}, {32, 33}, {56, 17}, {56, 44}, {8, 44}}), QColor(0xF6, 0xEE, 0xDC), c.ink.darker(150), 1);
    Shape(p, Polygon({{8, 44}, {28, 30}, {36, 30}, {56, 44}}), QColor(0xE8, 0xDC, 0xC0), c.ink.darker(150), 0.8);
    Shape(p, Ellipse(50, 36, 8, 8), c.accent, Qt::white, 1.4);
    Text(p, QRectF(42, 28, 16, 16), QStringLiteral("@"), 11, true, Qt::white);
}

void draw::Menu(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A navigation bar with one menu dropped open; a mega menu drops a wide panel of columns.
    const bool mega = s.title.toLower().contains(u"mega");
    Shape(p, RoundRect(2, 3, 60, 9, 2), Vertical(3, 12, c.ink.lighter(140), c.ink), c.ink.darker(160), 1);
    for (int i = 0; i < 4; ++i) {
        const double x = 6 + i * 14;
        // The second entry is the open one. Its highlight starts at x = 18, the same x as the
        // ordinary drop-down panel, so that the panel seems to hang from it.
        if (i == 1)
            Shape(p, RoundRect(x - 2, 4.5, 14, 6, 1), Alpha(QColor(Qt::white), 60));
        Line(p, {x, 7.5}, {x + 9, 7.5}, Qt::white, 1.4);
    }
    if (mega) {
        Shape(p, RoundRect(6, 12, 52, 28, 1.5), QColor(0xFB, 0xFC, 0xFD), c.ink.darker(150), 0.9);
        // Three columns for an even index and four for an odd one. They share 48 units, so the
        // step is 16 or 12, and headings and texts scale with it to stay inside their column.
        const int columns = 3 + s.index % 2;
        const double step = 48.0 / columns;
        for (int col = 0; col < columns; ++col) {
            Line(p, {10.0 + col * step, 17}, {10.0 + col * step + step * 0.6, 17}, c.accent, 1.8);
            TextLines(p, 10 + col * step, 22, step * 0.75, 4, 4, kLine, 1.2);
        }
    } else {
        Shape(p, RoundRect(18, 12, 26, 28, 1.5), QColor(0xFB, 0xFC, 0xFD), c.ink.darker(150), 0.9);
        for (int i = 0; i < 4; ++i) {
            // The marked entry is the one under the pointer, whose tip at (40, 22) falls inside
            // this band from 19 to 25. Moving either one means moving the other.
            if (i == 1)
                Shape(p, RoundRect(18.5, 19, 25, 6, 0.5), Alpha(c.pop, 120));
            Line(p, {22, 16.0 + i * 6.5}, {38.0 - (i % 2) * 5, 16.0 + i * 6.5}, kDarkLine, 1.3);
        }
    }
    // The pointer on the open entry.
    QPainterPath arrow = Polygon({{40, 22}, {40, 33}, {43, 30.5}, {45.5, 35}, {47.2, 34}, {44.8, 29.8}, {48.5, 29.5}});
    Shape(p, arrow, Qt::white, QColor(0x20, 0x20, 0x20), 0.9);
}

// Draws a pattern that looks like a QR code but carries no data, either on a sheet or, for scanner
// titles, smaller on a phone. Everything is measured from code and the module size m, so one
// routine serves both sizes.
void draw::Qr(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    const bool scanner = s.title.toLower().contains(u"scanner");
    const QRectF code = scanner ? QRectF(21, 8, 22, 22) : QRectF(14, 3, 36, 36);
    if (scanner) // the phone that reads the code
        Shape(p, RoundRect(16, 1, 32, 44, 4), Vertical(1, 45, QColor(0x3B, 0x3F, 0x47), QColor(0x15, 0x17, 0x1B)),
              c.ink.darker(170), 1);
    Shape(p, RoundRect(code.x() - 2, code.y() - 2, code.width() + 4, code.height() + 4, 1.5), Qt::white,
          scanner ? QColor(Qt::transparent) : c.ink.darker(150), scanner ? 0 : 1);
    // Modules from the entry's hash around the three finder squares, as a code looks.
    constexpr int n = 17;
    const double m = code.width() / n;
    // The shift and exclusive-or steps below can never leave zero, so a zero seed would give an
    // empty pattern. Setting the lowest bit rules that out, at the price that variants 6 and 7,
    // for example, look the same.
    std::uint32_t v = s.variant | 1u;
    QPainterPath modules;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            v ^= v << 13;
            v ^= v >> 17;
            v ^= v << 5;
            // Each corner keeps 8 by 8 modules free: 7 for the finder square and one as the light
            // gap around it. With n = 17 the right-hand finder fills columns 10 to 16 and column 9
            // is its gap. The generator still advances on these cells.
            const bool finder = (x < 8 && y < 8) || (x >= n - 8 && y < 8) || (x < 8 && y >= n - 8);
            if (!finder && v % 2)
                modules.addRect(QRectF(code.x() + x * m, code.y() + y * m, m, m));
        }
    for (const QPointF& corner :
         {code.topLeft(), code.topLeft() + QPointF((n - 7) * m, 0), code.topLeft() + QPointF(0, (n - 7) * m)}) {
        modules.addRect(QRectF(corner, QSizeF(7 * m, 7 * m)));
        modules.addRect(QRectF(corner + QPointF(m, m), QSizeF(5 * m, 5 * m)));
        modules.addRect(QRectF(corner + QPointF(2 * m, 2 * m), QSizeF(3 * m, 3 * m)));
    }
    // Under the odd-even rule the nested squares of 7, 5 and 3 modules turn into a dark ring, a
    // light ring and a dark core. With the winding rule they would merge into one solid block. For
    // the same reason no random module may overlap a finder, as it would invert that spot.
    modules.setFillRule(Qt::OddEvenFill);
    Shape(p, modules, QColor(0x18, 0x1A, 0x20));
    if (scanner) {
        // The beam crosses the middle of the code, 8 + 22 / 2 = 19, and runs 3 units past it on
        // each side. The second, wide and translucent stroke adds its glow.
        Line(p, {18, 19}, {46, 19}, QColor(0xFF, 0x30, 0x30), 1.4);
        Line(p, {18, 19}, {46, 19}, Alpha(QColor(0xFF, 0x30, 0x30), 80), 4);
        Text(p, QRectF(16, 33, 32, 8), QStringLiteral("SCAN"), 6, true, Qt::white);
    }
}

void draw::Font(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A type specimen card and the arrow of an upload.
    Shape(p, RoundRect(4, 4, 42, 38, 2.5), QColor(0xFB, 0xFA, 0xF6), c.ink.darker(150), 1);
    QFont serif;
    // Qt tries the families in order, and the style hint steers its choice if neither is
    // installed. The size is in pixels of the painter's own coordinates, so the letters scale with
    // the drawing and not with the screen's resolution.
    serif.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
    serif.setStyleHint(QFont::Serif);
    serif.setBold(true);
    serif.setPixelSize(24);
    p.setFont(serif);
    p.setPen(QColor(0x22, 0x24, 0x2A));
    p.drawText(QRectF(4, 2, 42, 32), Qt::AlignCenter, QStringLiteral("Aa"));
    Line(p, {10, 35}, {40, 35}, kLine, 1.2);
    Line(p, {10, 38.5}, {30, 38.5}, kLine, 1.2);
    Shape(p, Ellipse(50, 31, 11, 11), c.accent, Qt::white, 1.4);
    Shape(p, Polygon({{50, 23}, {56, 30}, {52.5, 30}, {52.5, 37}, {47.5, 37}, {47.5, 30}, {44, 30}}), Qt::white);
}

void draw::Brackets(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // Shortcodes: a tag in square brackets turning into a styled box.
    Shape(p, RoundRect(3, 3, 58, 17, 2), QColor(0x26, 0x28, 0x30), c.ink.darker(160), 1);
    Text(p, QRectF(3, 3, 58, 17), QStringLiteral("[box]"), 10, true, QColor(0xFF, 0xC9, 0x33));
    // The arrow sits in the gap between the dark panel, which ends at 20, and the box, which
    // starts at 29.
    Shape(p, Polygon({{28, 22}, {36, 22}, {32, 27}}), Qt::white);
    Shape(p, RoundRect(6, 29, 52, 15, 2), Vertical(29, 44, c.pop.lighter(140), c.pop), c.pop.darker(170), 1);
    Shape(p, Ellipse(13, 36.5, 3.5, 3.5), Qt::white);
    TextLines(p, 20, 34, 32, 2, 4, Qt::white, 1.4);
}

void draw::Blueprint(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // A layout drawn on squared blue paper, with a pencil; the structurer's is a tree of parts.
    const QColor paper(0x1E, 0x5A, 0xA8);
    Shape(p, RoundRect(3, 2, 56, 42, 1.5), paper, c.ink.darker(170), 1);
    // Lines every 4 units, starting 4 in from each edge, and the bounds stop before the sheet's
    // border at 59 and 44. The flat caps end each line half a unit inside the sheet.
    for (double x = 7; x < 59; x += 4)
        Line(p, {x, 2.5}, {x, 43.5}, QColor(255, 255, 255, 40), 0.5, Qt::FlatCap);
    for (double y = 6; y < 44; y += 4)
        Line(p, {3.5, y}, {58.5, y}, QColor(255, 255, 255, 40), 0.5, Qt::FlatCap);
    const QColor ink(0xE8, 0xF4, 0xFF);
    if (s.title.toLower().contains(u"structurer")) {
        Stroke(p, RoundRect(24, 6, 14, 7, 1), ink, 1.1);
        for (int i = 0; i < 3; ++i) {
            // The three children are centred on x = 11, 31 and 51, and the links run from the
            // root's lower edge at (31, 13) to their tops. Boxes and links share the step of 20,
            // so they have to change together.
            Line(p, {31, 13}, {11.0 + i * 20, 22}, ink, 0.9);
            Stroke(p, RoundRect(5 + i * 20, 22, 12, 6, 1), ink, 1.1);
            Line(p, {11.0 + i * 20, 28}, {11.0 + i * 20, 33}, ink, 0.9);
            Stroke(p, RoundRect(7 + i * 20, 33, 8, 5, 1), ink, 0.9);
        }
    } else {
        Stroke(p, RoundRect(8, 7, 44, 6, 0.5), ink, 1.1);
        Stroke(p, RoundRect(8, 16, 28, 22, 0.5), ink, 1.1);
        Line(p, {8, 16}, {36, 38}, Alpha(ink, 140), 0.7);
        Line(p, {36, 16}, {8, 38}, Alpha(ink, 140), 0.7);
        for (int i = 0; i < 3; ++i)
            Stroke(p, RoundRect(40, 16 + i * 7.7, 12, 6, 0.5), ink, 1.1);
    }
    // The pencil lying across the corner.
    p.save();
    // The pencil is drawn along the x axis around the origin, then moved and turned 40 degrees
    // anticlockwise, so its tip points up to the right at about (61, 28). The restore after it
    // keeps the rotation off later drawing.
    p.translate(52, 36);
    p.rotate(-40);
    Shape(p, RoundRect(-12, -2, 20, 4, 0.5), QColor(0xFF, 0xC8, 0x30), QColor(0x80, 0x5A, 0x00), 0.6);
    Shape(p, Polygon({{8, -2}, {12, 0}, {8, 2}}), QColor(0xF6, 0xDD, 0xB0), QColor(0x80, 0x5A, 0x00), 0.6);
    p.restore();
}

void draw::Composer(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    // Content blocks on a page, one lifted and being moved into place.
    const QRectF page = Browser(p, QRectF(2, 2, 52, 42), c);
    // Sizes follow the page that Browser returns, here (3, 8.5, 50, 34.5), so the third block is
    // 50 - 28 = 22 wide, the same as the second.
    const QRectF blocks[] = {{page.x() + 2, page.y() + 2, page.width() - 4, 8},
                             {page.x() + 2, page.y() + 12, 22, 10},
                             {page.x() + 26, page.y() + 12, page.width() - 28, 10},
                             {page.x() + 2, page.y() + 24, page.width() - 4, 9}};
    for (int i = 0; i < 4; ++i) {
        const QColor colour = Bright(s.variant + i);
        // The third block is the place left empty: faint with an outline, while the others are
        // nearly solid and have no visible edge.
        Shape(p, RoundRect(blocks[i].x(), blocks[i].y(), blocks[i].width(), blocks[i].height(), 1),
              Alpha(colour, i == 2 ? 60 : 200), i == 2 ? colour.darker(130) : QColor(Qt::transparent),
              i == 2 ? 0.8 : 0);
    }
    // The offset 2 must match the index of the faint block above, so that the lifted block has the
    // colour of the gap it came from.
    const QColor moving = Bright(s.variant + 2);
    Shape(p, RoundRect(36, 20, 24, 11, 1.5), moving, moving.darker(160), 1);
    TextLines(p, 39, 24, 17, 2, 3.5, Alpha(QColor(Qt::white), 220), 1.2);
    QPainterPath hand = Polygon({{52, 27}, {52, 39}, {55, 36.5}, {57.5, 41}, {59.2, 40}, {56.8, 35.8}, {60.5, 35.5}});
    Shape(p, hand, Qt::white, QColor(0x20, 0x20, 0x20), 0.9);
}

void draw::CodeTag(QPainter& p, const MotifColours& c, const MotifSubject&) {
    // A code editor with a snippet, and the tag sign over it.
    Shape(p, RoundRect(3, 3, 58, 40, 2.5), QColor(0x1E, 0x22, 0x2A), c.ink.darker(170), 1);
    const QColor syntax[] = {QColor(0xC7, 0x92, 0xEA), QColor(0x82, 0xAA, 0xFF), QColor(0xC3, 0xE8, 0x8D),
                             QColor(0xF7, 0x8C, 0x6C), QColor(0x89, 0xDD, 0xFF)};
    // One entry per line of code for indent and length; both arrays need as many entries as the
    // loop has turns.
    const double indent[] = {0, 4, 4, 8, 4, 0};
    const double lengths[] = {18, 24, 14, 20, 26, 8};
    for (int i = 0; i < 6; ++i) {
        // The 8.0 is needed: with a plain 8 the sum would be an int, and braces do not allow a
        // non-constant int to narrow to double.
        Line(p, {6, 8.0 + i * 6}, {7.5, 8.0 + i * 6}, QColor(0x5A, 0x60, 0x70), 1.4);
        // Each line is two tokens: the first takes 40 per cent of the length, then a gap of 2,
        // then the rest. The fourth line, with indent 8 and length 20, runs from 19 to 27 and from
        // 29 to 39. A length below about 3.4 would turn the second token backwards. Its colour is
        // two places further round the five, so the two never match.
        Line(p, {11 + indent[i], 8.0 + i * 6}, {11 + indent[i] + lengths[i] * 0.4, 8.0 + i * 6}, syntax[i % 5], 1.6);
        Line(p, {13 + indent[i] + lengths[i] * 0.4, 8.0 + i * 6}, {11 + indent[i] + lengths[i], 8.0 + i * 6},
             syntax[(i + 2) % 5], 1.6);
    }
    Shape(p, Ellipse(47, 30, 11, 11), c.accent, Qt::white, 1.4);
    // Three separate strokes in one path, each begun with moveTo so that nothing joins them: the
    // two angle brackets and the slash between them, centred on the badge at (47, 30).
    QPainterPath tag;
    tag.moveTo(43, 26);
    tag.lineTo(39.5, 30);
    tag.lineTo(43, 34);
    tag.moveTo(51, 26);
    tag.lineTo(54.5, 30);
    tag.lineTo(51, 34);
    tag.moveTo(48.5, 25);
    tag.lineTo(45.5, 35);
    Stroke(p, tag, Qt::white, 1.8);
}
