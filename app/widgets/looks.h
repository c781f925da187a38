// Trovella: the settings of a styled button and the looks both windows use.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QStringView>

class QStyle;
class QWidget;

// How a body is filled.
enum class TBGRABodyStyle {
    Clear,    // nothing
    Solid,    // the body's Color
    Gradient, // Gradient1 above Gradient1EndPercent, Gradient2 below it
};

// A linear gradient inside one band; points are percentages of the band's width and height.
struct TBGRAGradient {
    QColor StartColor;
    QColor EndColor;
    double Point1XPercent = 0;
    double Point1YPercent = 0;
    double Point2XPercent = 0;
    double Point2YPercent = 100;

    bool operator==(const TBGRAGradient&) const = default;
};

// A caption font: the family is always Tahoma (or its stand-in); Height is the character height in pixels.
struct TBGRAFontSettings {
    int Height = 13;
    bool Bold = false;
    QColor Color = Qt::black;

    QFont ToQFont() const;
    bool operator==(const TBGRAFontSettings&) const = default;
};

// What a button looks like in one visual state.
struct TBGRABody {
    QColor BorderColor;
    TBGRABodyStyle Style = TBGRABodyStyle::Gradient;
    QColor Color;
    TBGRAGradient Gradient1;
    TBGRAGradient Gradient2;
    int Gradient1EndPercent = 50;
    int LightWidth = 0;
    int LightOpacity = 255;
    QColor LightColor = Qt::white;
    TBGRAFontSettings Font;

    bool operator==(const TBGRABody&) const = default;
};

// All settings of a styled button apart from its picture and caption.
struct TBGRALook {
    TBGRABody BodyNormal;
    TBGRABody BodyHover;
    TBGRABody BodyClicked;
    int RoundX = 0;
    int RoundY = 0;
    int BorderWidth = 1;
    bool StaticButton = false;
    int GlyphMargin = 5;
    int GlobalOpacity = 255;
    // The mark a checked button carries in every state, the place the user is at: a bar this many pixels wide down
    // its left side, clear of the outline and the focus mark. None when 0.
    int CurrentMarkWidth = 0;
    QColor CurrentMarkColor;

    bool operator==(const TBGRALook&) const = default;
};

const TBGRALook& StandardLook();
const TBGRALook& SectionLook();
const TBGRALook& TopLook();
const TBGRALook& SmallLook();
const TBGRALook& BarLook();
const TBGRALook& InfoBarLook();
const TBGRALook& BackgroundLook();

// The looks by the names the window definitions use: "standard", "section", "top", "small", "bar", "infobar" and
// "background" (letter case ignored). Null for any other name.
const TBGRALook* LookNamed(QStringView name);
QStringList LookNames();

// The palette both windows are drawn with, whatever the desktop's: the toolkit's own light palette with every
// colour of every group set, so that no colour of a desktop theme shows through anywhere inside the windows.
QPalette DesignedPalette();

// The style that draws the toolkit's controls inside both windows (frames, the edit boxes, scroll bars): one shared
// instance of the toolkit's Fusion style, owned by the application object.
QStyle* DesignedStyle();

// Gives a window and every control inside it the designed style; with the designed palette set on the window, a
// desktop theme then reaches only what the system draws apart from the windows: menus, tool tips and message
// boxes. Controls made later keep the application's style.
void WearDesignedStyle(QWidget* window);
