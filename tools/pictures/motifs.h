// Trovella thumbnail maker: the small drawings that tell a top-list entry at a glance.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

#include <cstdint>

struct TMarketplace;

// Every motif once, by group (games and gadgets; time, weather and nature; feelings and people; sound and film;
// print and graphics; the web and code); the list also gives each its name. Monogram, the title's initials, serves
// a title no word of which suggests a drawing.
// clang-format off
#define TROVELLA_MOTIFS(X) \
    X(Monogram) \
    X(Gamepad) X(Crosshair) X(Plane) X(Tank) X(Car) X(Golf) X(Platformer) X(Dice) X(Robot) X(Phone) X(Tablet) \
    X(Monitor) X(Cd) X(Cart) \
    X(Clock) X(Preloader) X(Snow) X(Sun) X(Cloud) X(Clover) X(Flame) X(Bolt) X(Meteor) X(Fish) X(Paw) X(Deer) \
    X(Grass) X(Globe) \
    X(Smile) X(Balloons) X(Heart) X(ThumbsUp) X(Star) X(Wings) X(Bulb) X(Figure) X(Hand) X(Briefcase) \
    X(Notes) X(Record) X(Wave) X(Burst) X(Film) X(Reel) X(Smoke) X(Spectrum) X(Particles) X(Circles) X(Sparkle) \
    X(Flare) X(Blocks) X(LogoReveal) \
    X(Gallery) X(PhotoStack) X(PhotoFrame) X(Folder) X(Book) X(Layers) X(Aperture) X(Backdrop) X(Chart) \
    X(BusinessCard) X(IconGrid) X(Network) X(Cube) X(Spheres) X(Planks) X(Hdri) X(Texture) X(Skyline) \
    X(Interior) X(Tag) X(StickyNote) \
    X(Website) X(Admin) X(Newspaper) X(Banner) X(Slider) X(Lightbox) X(Buttons) X(Form) X(Envelope) X(Menu) X(Qr) \
    X(Font) X(Brackets) X(Blueprint) X(Composer) X(CodeTag)
// clang-format on

enum class Motif {
#define TROVELLA_MOTIF_ENUMERATOR(name) name,
    TROVELLA_MOTIFS(TROVELLA_MOTIF_ENUMERATOR)
#undef TROVELLA_MOTIF_ENUMERATOR
};

// The colours of one thumbnail. `ground` is the item's own hue behind the drawing, `accent` the marketplace's.
struct MotifColours {
    QColor ground; // mid tone of the background
    QColor ink;    // a dark shade of the ground, for outlines and details
    QColor paper;  // near white, for sheets, screens and highlights
    QColor pop;    // a strong colour that stands out against the ground
    QColor accent; // the marketplace's colour
};

// The motif that suits a title best: the first rule whose word appears in it. The marketplace picks the fallback.
Motif ChooseMotif(const QString& title, const TMarketplace& market);

// Name of a motif, for the maker's listing.
const char* MotifName(Motif motif);

// Width and height of the box a motif is drawn into; one unit is one pixel of an 80 × 80 thumbnail.
inline constexpr double kMotifWidth = 64;
inline constexpr double kMotifHeight = 46;

// What a motif is drawn for. `variant`, a number made from the title, varies details (a shape, a colour) so that
// entries sharing a motif still look apart; `index`, the entry's place in its list, picks among layouts, so that
// neighbours sharing a motif never share a layout.
struct MotifSubject {
    QString title;
    std::uint32_t variant = 0;
    int index = 0;
};

// Draws the motif into the box (0, 0, kMotifWidth, kMotifHeight) of the painter's coordinates.
void DrawMotif(QPainter& p, Motif motif, const MotifColours& c, const MotifSubject& s);
