// Trovella: the settings of a styled button and the looks both windows use.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>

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
