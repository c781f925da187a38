// Trovella thumbnail maker: draws one top-list entry's thumbnail from its title.
#include "thumbnail_painter.h"

#include "marketplaces.h"
#include "motifs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// FNV-1a over the title's UTF-16 units: stable from run to run, unlike qHash's seeded hashing.
std::uint32_t StableHash(const QString& text) {
    std::uint32_t hash = 2166136261u;
    for (QChar ch : text) {
        hash ^= ch.unicode();
        hash *= 16777619u;
    }
    return hash;
}

// Steps of the golden angle keep the hues of neighbouring entries far apart however long the list is.
MotifColours ColoursFor(const ThumbnailItem& item) {
    const TMarketplace& market = MarketplaceOf(item.imageList);
    const int hue = static_cast<int>(std::lround(market.HueStart + item.index * 137.508)) % 360;
    MotifColours c;
    c.ground = QColor::fromHsv(hue, 150, 205);
    c.ink = QColor::fromHsv(hue, 200, 85);
    c.paper = QColor::fromHsv(hue, 12, 252);
    c.pop = QColor::fromHsv((hue + 170) % 360, 210, 250);
    c.accent = QColor(QRgb(market.Accent));
    return c;
}

QFont CaptionFont(int scale) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(9 * scale);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

constexpr double kCaptionWidth = 72; // the band's width less a margin on each side
constexpr int kCaptionLines = 2;

// Fills at most kCaptionLines lines with whole words; returns how many words fitted.
qsizetype FillLines(const QStringList& words, const QFontMetricsF& metrics, double width, QStringList* lines) {
    lines->clear();
    qsizetype used = 0;
    QString line;
    while (used < words.size()) {
        const QString candidate = line.isEmpty() ? words[used] : line + u' ' + words[used];
        if (metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
            ++used;
            continue;
        }
        if (line.isEmpty() || lines->size() + 1 == kCaptionLines)
            break;
        lines->append(line);
        line.clear();
    }
    if (!line.isEmpty())
        lines->append(line);
    return used;
}

// A cut caption should not end in a mark or a small word that leads nowhere ("Shaders for").
QString WithoutTrailingMarks(QString line) {
    static const QStringList smallWords = {QStringLiteral("a"),   QStringLiteral("an"),   QStringLiteral("and"),
                                           QStringLiteral("for"), QStringLiteral("of"),   QStringLiteral("the"),
                                           QStringLiteral("to"),  QStringLiteral("with"), QStringLiteral("yet")};
    for (;;) {
        while (!line.isEmpty() && QStringView(u" -:/+&(,").contains(line.back()))
            line.chop(1);
        const qsizetype space = line.lastIndexOf(u' ');
        if (space < 0 || !smallWords.contains(line.mid(space + 1).toLower()))
            return line;
        line.truncate(space);
    }
}

QString CaptionAtScale(const QString& title, int scale) {
    const QFontMetricsF metrics(CaptionFont(scale));
    const double width = kCaptionWidth * scale;
    const QString simplified = title.simplified();
    QStringList lines;
    const QStringList words = simplified.split(u' ', Qt::SkipEmptyParts);
    if (FillLines(words, metrics, width, &lines) == words.size())
        return lines.join(u'\n');

    // Too long. The name before a dash, colon, full stop or bracket usually says it: alone when it is a few words,
    // with the first words after it when it is a bare name ("HDRi" alone would not tell two sets apart).
    for (const QString& separator : {QStringLiteral(" - "), QStringLiteral(": "), QStringLiteral(". "),
                                     QStringLiteral(" ("), QStringLiteral(" / ")}) {
        const qsizetype at = simplified.indexOf(separator);
        if (at <= 0)
            continue;
        const QStringList head = simplified.left(at).split(u' ', Qt::SkipEmptyParts);
        if (head.size() >= 2) {
            if (FillLines(head, metrics, width, &lines) == head.size())
                return lines.join(u'\n');
            continue;
        }
        if (metrics.horizontalAdvance(head[0]) > width)
            continue;
        const QString tail = simplified.mid(at + separator.size());
        QString second;
        for (const QString& word : tail.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = second.isEmpty() ? word : second + u' ' + word;
            if (metrics.horizontalAdvance(candidate) > width)
                break;
            second = candidate;
        }
        second = WithoutTrailingMarks(second);
        return second.isEmpty() ? head[0] : head[0] + u'\n' + second;
    }

    // Otherwise as many words as fit, without a dangling mark at the end.
    FillLines(words, metrics, width, &lines);
    if (lines.isEmpty()) // one word wider than the band: the painter cuts it
        return words.value(0);
    lines.last() = WithoutTrailingMarks(lines.last());
    return lines.join(u'\n');
}

void PaintBackground(QPainter& p, const QRectF& card, const MotifColours& c, std::uint32_t variant) {
    QLinearGradient ground(card.topLeft(), card.bottomLeft());
    ground.setColorAt(0, c.ground.lighter(135));
    ground.setColorAt(1, c.ground.darker(125));
    p.fillRect(card, ground);
    // A soft glow behind the drawing, placed a little differently per entry.
    const QPointF centre(card.left() + 28 + variant % 24, card.top() + 18 + (variant >> 5) % 12);
    QRadialGradient glow(centre, 44);
    glow.setColorAt(0, QColor(255, 255, 255, 120));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(card, glow);
}

// The drawing with a soft shadow below it, which lifts it off the ground.
void PaintMotif(QPainter& p, const ThumbnailItem& item, const MotifColours& c, std::uint32_t variant, int scale) {
    const Motif motif = ChooseMotif(item.title, MarketplaceOf(item.imageList));
    QImage layer(static_cast<int>(kMotifWidth * scale), static_cast<int>(kMotifHeight * scale),
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setRenderHint(QPainter::TextAntialiasing);
        lp.scale(scale, scale);
        DrawMotif(lp, motif, c, MotifSubject{item.title, variant, item.index});
    }
    QImage shadow = layer;
    {
        QPainter sp(&shadow);
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shadow.rect(), QColor(0, 0, 0, 70));
    }
    const QRectF box(8, 5, kMotifWidth, kMotifHeight);
    p.drawImage(box.translated(0.6, 1.4), shadow);
    p.drawImage(box, layer);
}

void PaintCaption(QPainter& p, const QRectF& band, const QString& title, const MotifColours& c, int scale) {
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0, c.accent.lighter(112));
    fill.setColorAt(1, c.accent.darker(118));
    p.fillRect(band, fill);
    p.fillRect(QRectF(band.left(), band.top(), band.width(), 1), c.accent.darker(150));
    p.fillRect(QRectF(band.left(), band.top() + 1, band.width(), 1), QColor(255, 255, 255, 70));

    // Text is laid out in device pixels so that the glyphs come out as the font draws them at that size.
    p.save();
    p.scale(1.0 / scale, 1.0 / scale);
    const QFont font = CaptionFont(scale);
    p.setFont(font);
    const QRectF textBox((band.left() + 4) * scale, (band.top() + 1) * scale, kCaptionWidth * scale,
                         (band.height() - 1) * scale);
    const QString caption = CaptionAtScale(title, scale);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(textBox.translated(0, scale * 0.8), Qt::AlignCenter, caption);
    p.setPen(Qt::white);
    p.drawText(textBox, Qt::AlignCenter, caption);
    p.restore();
}

} // namespace

const TMarketplace& MarketplaceOf(const QString& imageList) {
    for (const TMarketplace& market : Marketplaces)
        if (imageList == QLatin1String(market.ImageList.data(), std::ssize(market.ImageList)))
            return market;
    return Marketplaces[0];
}

QString ThumbnailCaption(const QString& title) {
    return CaptionAtScale(title, 1);
}

QImage PaintThumbnail(const ThumbnailItem& item, int scale) {
    const int side = 80 * scale;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const MotifColours c = ColoursFor(item);
    const std::uint32_t variant = StableHash(item.title);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);

    const QRectF card(1, 1, 78, 78);
    QPainterPath shape;
    shape.addRoundedRect(card, 7, 7);
    p.save();
    p.setClipPath(shape);
    PaintBackground(p, card, c, variant);
    PaintMotif(p, item, c, variant, scale);
    PaintCaption(p, QRectF(card.left(), 55, card.width(), card.bottom() - 55), item.title, c, scale);
    p.restore();

    // A thin frame in the marketplace's colour holds the card together on any background.
    p.setPen(QPen(c.accent.darker(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1));
    p.drawRoundedRect(card.adjusted(1, 1, -1, -1), 6, 6);
    return image;
}
