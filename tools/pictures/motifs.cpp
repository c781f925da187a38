// Trovella thumbnail maker: which motif a title gets, and the helpers the motifs share.
#include "motif_kit.h"

#include "marketplaces.h"

#include <QFont>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Picks a drawing for a title and runs it on a painter. ChooseMotif cuts the title into lower-case
// words and walks the rule table from the top, asking RuleMatches about each entry; when none
// fits, the marketplace decides. The resulting enumerator is the index into both the name table
// and the drawing table, which are expanded from the same macro list as the enum and so stay in
// step. The kit helpers below set the painter's pen, brush or font as they need them, and
// DrawMotif puts the painter back after each drawing.
struct Rule {
    // Write these in lower-case a-z and digits, since titles are reduced to such words before the
    // comparison. Each word is tested alone, so a phrase cannot be required.
    const char* words; // blank-separated; a word ending in '*' matches any title word it begins
    Motif motif;
};

// The first rule with a word in the title wins, so the narrower words stand before the broader ones: "Business
// Card" is a card before it is business, "Ken Burns" a slideshow before it is a burn.
constexpr std::array kRules = {
    Rule{"platform", Motif::Platformer},
    Rule{"golf", Motif::Golf},
    Rule{"tank", Motif::Tank},
    Rule{"shooter", Motif::Crosshair},
    Rule{"warplanes plane*", Motif::Plane},
    Rule{"preloader", Motif::Preloader},
    Rule{"clock countdown", Motif::Clock},
    Rule{"stack", Motif::PhotoStack},
    Rule{"gallery", Motif::Gallery},
    Rule{"banner", Motif::Banner},
    Rule{"file", Motif::Folder},
    Rule{"shiner awesomizers", Motif::Sparkle},
    Rule{"snow", Motif::Snow},
    Rule{"desktop", Motif::Monitor},
    Rule{"store", Motif::Cart},
    Rule{"ipad tablet", Motif::Tablet},
    Rule{"slideshow slider", Motif::Slider},
    Rule{"book", Motif::Book},
    Rule{"game", Motif::Gamepad},
    Rule{"fortunate", Motif::Clover},
    Rule{"london skyscrapers", Motif::Skyline},
    Rule{"magazine news blognews blog", Motif::Newspaper},
    Rule{"card", Motif::BusinessCard},
    Rule{"business", Motif::Briefcase},
    Rule{"summer sunrise horizon", Motif::Sun},
    Rule{"fun", Motif::Smile},
    Rule{"happy", Motif::Balloons},
    Rule{"thinking", Motif::Bulb},
    Rule{"life romeo", Motif::Heart},
    Rule{"hdri", Motif::Hdri},
    Rule{"clouds cloud", Motif::Cloud},
    Rule{"explosion implosion", Motif::Burst},
    Rule{"feel thumbsup", Motif::ThumbsUp},
    Rule{"star", Motif::Star},
    Rule{"wings", Motif::Wings},
    Rule{"record", Motif::Record},
    Rule{"movement", Motif::Wave},
    Rule{"flare burns", Motif::Flare},
    Rule{"transitions", Motif::Film},
    Rule{"boxit extrusion", Motif::Cube},
    Rule{"photoshop psd", Motif::Layers},
    Rule{"label", Motif::Tag},
    Rule{"qr", Motif::Qr},
    Rule{"iphone app", Motif::Phone},
    Rule{"admin adminus cms", Motif::Admin},
    Rule{"infocus focus", Motif::Aperture},
    Rule{"phoenicis fire", Motif::Flame},
    Rule{"striking", Motif::Bolt},
    Rule{"meteoro meteor", Motif::Meteor},
    Rule{"classic", Motif::Reel},
    Rule{"smoke", Motif::Smoke},
    Rule{"spectrum", Motif::Spectrum},
    Rule{"decepticons robot", Motif::Robot},
    Rule{"kids", Motif::Blocks},
    Rule{"particle*", Motif::Particles},
    Rule{"circles", Motif::Circles},
    Rule{"logo", Motif::LogoReveal},
    Rule{"network", Motif::Network},
    Rule{"background*", Motif::Backdrop},
    Rule{"polarframe frame", Motif::PhotoFrame},
    Rule{"icons icon", Motif::IconGrid},
    Rule{"webelements buttons", Motif::Buttons},
    Rule{"boxes composer", Motif::Composer},
    Rule{"infographic", Motif::Chart},
    Rule{"mesh aleysha", Motif::Figure},
    Rule{"grass lawn", Motif::Grass},
    Rule{"shaders materials", Motif::Spheres},
    Rule{"cd", Motif::Cd},
    Rule{"plywood", Motif::Planks},
    Rule{"dice", Motif::Dice},
    Rule{"carpeting texture hull", Motif::Texture},
    Rule{"car rod rover", Motif::Car},
    Rule{"form quform", Motif::Form},
    Rule{"newsletter", Motif::Envelope},
    Rule{"menu ubermenu", Motif::Menu},
    Rule{"lightbox", Motif::Lightbox},
    Rule{"font", Motif::Font},
    Rule{"shortcodes", Motif::Brackets},
    Rule{"structurer blueprinter", Motif::Blueprint},
    Rule{"snippet", Motif::CodeTag},
    Rule{"sticky", Motif::StickyNote},
    Rule{"touching touchscreen", Motif::Hand},
    Rule{"global globe", Motif::Globe},
    Rule{"dogs cats", Motif::Paw},
    Rule{"goldfishes fish", Motif::Fish},
    Rule{"interior", Motif::Interior},
    Rule{"deer", Motif::Deer},
    Rule{"website theme template wordpress joomla drupal tumblr portfolio", Motif::Website},
    Rule{"music audio", Motif::Notes},
};

// One matching pair is enough, and word order counts neither in the rule nor in the title. Without
// the asterisk the whole word must agree: "card" does not match "cards".
bool RuleMatches(const Rule& rule, const QStringList& titleWords) {
    for (const QString& word : QString::fromLatin1(rule.words).split(u' ')) {
        const bool prefix = word.endsWith(u'*');
        // "plane*" becomes the stem "plane", which matches "planes" but "planet" as well, so a
        // short stem casts a wide net.
        const QString stem = prefix ? word.chopped(1) : word;
        for (const QString& titleWord : titleWords)
            if (prefix ? titleWord.startsWith(stem) : titleWord == stem)
                return true;
    }
    return false;
}

} // namespace

// Takes the first character of the first two blank-separated words that begin with a letter or
// digit: "The & Big Apple" gives "TB". A title without such words leaves the ball blank.
void draw::Monogram(QPainter& p, const MotifColours& c, const MotifSubject& s) {
    QString initials;
    for (const QString& word : s.title.split(u' ', Qt::SkipEmptyParts))
        if (word[0].isLetterOrNumber() && initials.size() < 2)
            initials += word[0].toUpper();
    kit::Shape(p, kit::Ellipse(32, 23, 21, 21), kit::Ball(QPointF(32, 23), 21, c.pop), c.ink, 1.2);
    // The box shares its centre, (32, 23), with the ball. Two letters get the smaller size so that
    // they fit side by side.
    kit::Text(p, QRectF(8, 2, 48, 42), initials, initials.size() > 1 ? 19 : 24, true, Qt::white);
}

// For "Business Card Template" the words are "business", "card" and "template"; all three have
// rules, but the one for "card" stands first, so the result is BusinessCard. An empty title has no
// words and goes straight to the fallback.
Motif ChooseMotif(const QString& title, const TMarketplace& market) {
    // Runs on text already in lower case, so capitals are not separators. Accented letters are:
    // "café" yields "caf".
    static const QRegularExpression separators(QStringLiteral("[^a-z0-9]+"));
    const QStringList words = title.toLower().split(separators, Qt::SkipEmptyParts);
    for (const Rule& rule : kRules)
        if (RuleMatches(rule, words))
            return rule.motif;
    return market.SellsSound ? Motif::Notes : Motif::Monogram;
}

const char* MotifName(Motif motif) {
    static constexpr const char* names[] = {
#define TROVELLA_MOTIF_NAME(name) #name,
        TROVELLA_MOTIFS(TROVELLA_MOTIF_NAME)
#undef TROVELLA_MOTIF_NAME
    };
    // Valid because the enumerators carry no explicit values and so count up from 0 in list order.
    return names[static_cast<int>(motif)];
}

void DrawMotif(QPainter& p, Motif motif, const MotifColours& c, const MotifSubject& s) {
    static constexpr void (*drawings[])(QPainter&, const MotifColours&, const MotifSubject&) = {
#define TROVELLA_MOTIF_DRAWING(name) &draw::name,
        TROVELLA_MOTIFS(TROVELLA_MOTIF_DRAWING)
#undef TROVELLA_MOTIF_DRAWING
    };
    // Drawings may leave the painter changed: Plane, for one, moves and turns it without undoing
    // that. The save and restore keep such changes from reaching whatever is painted next.
    p.save();
    drawings[static_cast<int>(motif)](p, c, s);
    p.restore();
}

namespace kit {

// Places 2 × points corners at equal angles, even ones on the outer radius and odd ones on the
// inner. With 5 points the step is 36 degrees, so the corners lie at -90, -54, -18 and so on; -90
// is straight up because y grows downwards. Equal radii give a regular polygon of 2 × points
// sides.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turnDegrees) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = (turnDegrees + i * 180.0 / points) * std::numbers::pi / 180.0;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF at = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

void Landscape(QPainter& p, const QRectF& r, int hue) {
    p.save();
    // Both hills are ellipses centred below the bottom edge and reach past the sides; the clip
    // cuts them to the picture.
    p.setClipRect(r);
    // The hue has to lie within 0 to 359, the range QColor::fromHsv accepts.
    p.fillRect(r, Vertical(r.top(), r.bottom(), QColor::fromHsv(hue, 150, 250), QColor::fromHsv(hue, 40, 255)));
    const double w = r.width();
    const double h = r.height();
    // Both radii come from the height, which keeps the sun round in a wide or narrow picture.
    Shape(p, Ellipse(r.left() + w * 0.72, r.top() + h * 0.3, h * 0.14, h * 0.14), QColor(0xFF, 0xD8, 0x40));
    Shape(p, Ellipse(r.left() + w * 0.25, r.bottom() + h * 0.1, w * 0.5, h * 0.55), QColor(0x4C, 0xA8, 0x44));
    Shape(p, Ellipse(r.left() + w * 0.85, r.bottom() + h * 0.15, w * 0.45, h * 0.45), QColor(0x3A, 0x88, 0x38));
    p.restore();
}

// The remainder makes any number valid: 8 gives entry 2. The entries have no alpha byte, but
// QColor built from a QRgb ignores alpha and is opaque.
QColor Bright(std::uint32_t variant) {
    static const std::array<QRgb, 6> colours = {0xFFC933, 0xFF6F5E, 0x4FD1C5, 0x7FD858, 0xB48CFF, 0x5DB8FF};
    return QColor(colours[variant % colours.size()]);
}

void Text(QPainter& p, const QRectF& box, const QString& text, double pixelSize, bool bold, const QColor& colour,
          int flags) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    // Rounded to whole pixels, because QFont takes an int here; the size must come out above 0.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    // Unhinted letters keep their outlines' proportions when the painter is scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

} // namespace kit
