// Trovella: the settings of a styled button and the looks both windows use.
#include "widgets/looks.h"

#include "widgets/fonts.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <array>
#include <utility>

QFont TBGRAFontSettings::ToQFont() const {
    return TahomaFont(Height, Bold);
}

namespace {

// The window definitions store colours as integers with red in the low byte; the tables here keep #RRGGBB.
QColor Rgb(unsigned rgb) {
    return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

TBGRABody Body(unsigned border, unsigned top1, unsigned top2, int endPercent, unsigned bottom1, unsigned bottom2,
               int lightWidth, TBGRAFontSettings font) {
    TBGRABody body;
    body.BorderColor = Rgb(border);
    body.Style = TBGRABodyStyle::Gradient;
    body.Color = Rgb(0xE2E2E2); // kept for a solid style; the gradient style does not paint it
    body.Gradient1 = {Rgb(top1), Rgb(top2)};
    body.Gradient2 = {Rgb(bottom1), Rgb(bottom2)};
    body.Gradient1EndPercent = endPercent;
    body.LightWidth = lightWidth;
    body.LightOpacity = 174;
    body.LightColor = Qt::white;
    body.Font = font;
    return body;
}

TBGRALook MakeStandard() {
    TBGRALook look;
    look.BodyNormal = Body(0x707070, 0xF2F2F2, 0xEBEBEB, 50, 0xDDDDDD, 0xCFCFCF, 1, {16, true, Qt::black});
    look.BodyHover = Body(0x3C7FB1, 0xEAF6FD, 0xD9F0FC, 50, 0xBEE6FD, 0xA7D9F5, 1, {13, true, Qt::black});
    look.BodyClicked = Body(0x2C628B, 0xE5F4FC, 0xC4E5F6, 55, 0x98D1EF, 0x68B3DB, 0, {13, true, Qt::black});
    look.RoundX = 8;
    look.RoundY = 8;
    look.BorderWidth = 1;
    look.StaticButton = false;
    look.GlyphMargin = 5;
    look.GlobalOpacity = 255;
    // In the pressed outline's blue: 4.2:1 against the darkest band of the resting body, 4.3:1 against the hover's.
    look.CurrentMarkWidth = 4;
    look.CurrentMarkColor = Rgb(0x2C628B);
    return look;
}

// The five section buttons are as wide as picture and caption at 13 pixels; a bold 16 caption would push
// "Flash & Unity 3D" over its outline, so their resting caption is bold 14, still a step above the hover's 13.
TBGRALook MakeSection() {
    TBGRALook look = MakeStandard();
    look.BodyNormal.Font = {14, true, Qt::black};
    return look;
}

TBGRALook MakeTop() {
    TBGRALook look = MakeStandard();
    look.BodyNormal.Font = {11, false, Qt::black};
    look.GlyphMargin = 2;
    return look;
}

TBGRALook MakeSmall() {
    TBGRALook look = MakeStandard();
    look.RoundX = 2;
    look.RoundY = 2;
    return look;
}

TBGRALook MakeBar() {
    TBGRALook look = MakeStandard();
    look.StaticButton = true;
    look.RoundX = 5;
    look.RoundY = 5;
    look.BodyNormal.LightWidth = 0;
    return look;
}

TBGRALook MakeInfoBar() {
    TBGRALook look = MakeStandard();
    look.StaticButton = true;
    look.RoundX = 0;
    look.RoundY = 0;
    look.BorderWidth = 0;
    look.BodyNormal.LightWidth = 0;
    look.BodyNormal.Font = {15, false, Qt::black};
    return look;
}

TBGRALook MakeBackground() {
    TBGRALook look = MakeStandard();
    look.StaticButton = true;
    look.RoundX = 0;
    look.RoundY = 0;
    return look;
}

} // namespace

const TBGRALook& StandardLook() {
    static const TBGRALook look = MakeStandard();
    return look;
}

const TBGRALook& SectionLook() {
    static const TBGRALook look = MakeSection();
    return look;
}

const TBGRALook& TopLook() {
    static const TBGRALook look = MakeTop();
    return look;
}

const TBGRALook& SmallLook() {
    static const TBGRALook look = MakeSmall();
    return look;
}

const TBGRALook& BarLook() {
    static const TBGRALook look = MakeBar();
    return look;
}

const TBGRALook& InfoBarLook() {
    static const TBGRALook look = MakeInfoBar();
    return look;
}

const TBGRALook& BackgroundLook() {
    static const TBGRALook look = MakeBackground();
    return look;
}

namespace {

using LookGetter = const TBGRALook& (*)();

const std::array<std::pair<const char*, LookGetter>, 7> kLooks{{
    {"standard", &StandardLook},
    {"section", &SectionLook},
    {"top", &TopLook},
    {"small", &SmallLook},
    {"bar", &BarLook},
    {"infobar", &InfoBarLook},
    {"background", &BackgroundLook},
}};

} // namespace

const TBGRALook* LookNamed(QStringView name) {
    for (const auto& [lookName, getter] : kLooks) {
        if (name.compare(QLatin1String(lookName), Qt::CaseInsensitive) == 0)
            return &getter();
    }
    return nullptr;
}

QStringList LookNames() {
    QStringList names;
    for (const auto& entry : kLooks)
        names << QString::fromLatin1(entry.first);
    return names;
}

QStyle* DesignedStyle() {
    // Made again should the application object, and with it the style, be made anew.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

QPalette DesignedPalette() {
    // The toolkit's own light palette, which its Fusion style shows where the desktop sets none; the style's
    // standard palette would follow the desktop's theme.
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    const QColor highlight(48, 140, 198);
    QPalette palette(Qt::black, window, window.lighter(150), dark, window.darker(130), Qt::black, Qt::white);
    palette.setColor(QPalette::Midlight, window.darker(130).lighter(110));
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Active, QPalette::Highlight, highlight);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Setting a colour marks it as the widget's own; one left unmarked would be taken from the desktop's palette.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role != QPalette::NoRole) {
                const auto colorRole = static_cast<QPalette::ColorRole>(role);
                palette.setBrush(group, colorRole, palette.brush(group, colorRole));
            }
        }
    }
    return palette;
}

void WearDesignedStyle(QWidget* window) {
    window->setStyle(DesignedStyle());
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // A window inside (a menu, a message box, the about box) keeps the desktop's look.
        if (control && !control->isWindow())
            WearDesignedStyle(control);
    }
}
