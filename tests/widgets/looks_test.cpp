// Trovella widget tests: the looks by name and the fonts behind them.
#include "pixel_helpers.h"
#include "widgets/fonts.h"
#include "widgets/looks.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtMath>

#include <gtest/gtest.h>

// The window definitions name the looks; a name is found in any letter case and each gives a look of its own.
// The variants differ from the standard look in their normal body only: hover and press are the standard ones.
TEST(Looks, FoundByNameInAnyCase) {
    const QStringList names = {QStringLiteral("standard"),  QStringLiteral("section"), QStringLiteral("top"),
                               QStringLiteral("small"),     QStringLiteral("bar"),     QStringLiteral("infobar"),
                               QStringLiteral("background")};
    EXPECT_EQ(LookNames(), names);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const TBGRALook* look = LookNamed(name);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(LookNamed(name.toUpper()), look);
        EXPECT_EQ(look->BodyHover, StandardLook().BodyHover);
        EXPECT_EQ(look->BodyClicked, StandardLook().BodyClicked);
        for (const QString& other : names) {
            if (other != name) {
                EXPECT_FALSE(*LookNamed(other) == *look) << other.toStdString();
            }
        }
    }
    EXPECT_EQ(LookNamed(u"info-bar"), nullptr);
    EXPECT_EQ(LookNamed(u""), nullptr);
}

// The windows' palette is the toolkit's own light one, as the toolkit has it where no desktop theme sets one, with
// every colour marked as set, so that none is taken from a theme.
TEST(Looks, DesignedPaletteIsTheToolkitsOwnWithEveryColourSet) {
    const QPalette designed = DesignedPalette();
    const QPalette toolkit = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            SCOPED_TRACE(testing::Message() << "group " << group << " role " << role);
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(designed.color(group, colorRole).rgba(), toolkit.color(group, colorRole).rgba());
            EXPECT_TRUE(designed.isBrushSet(group, colorRole));
        }
    }
}

// The captions are written in a face the system has, at the asked size and weight: no other face is put in its
// place, and bold is a bold face of its own.
TEST(Fonts, TahomaByPixelSizeAndWeight) {
    for (const auto& [size, bold] : {std::pair{16, true}, std::pair{13, true}, std::pair{11, false}}) {
        SCOPED_TRACE(testing::Message() << size << (bold ? " bold" : " regular"));
        const QFont font = TahomaFont(size, bold);
        const QFontInfo info(font);
        EXPECT_EQ(info.pixelSize(), size);
        EXPECT_EQ(info.bold(), bold);
        EXPECT_EQ(info.family(), CaptionFamily());
        EXPECT_EQ(QRawFont::fromFont(font).styleName().contains(QStringLiteral("Bold")), bold)
            << QRawFont::fromFont(font).styleName().toStdString();
    }
}

namespace {

// The ink of one vertical stroke across a row through its middle, in pixels: a letter l drawn black on white.
double StemWidth(const QFont& font) {
    QImage image(40, 40, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 30, QStringLiteral("l"));
    painter.end();
    const int row = 30 - QFontMetrics(font).ascent() / 2;
    double ink = 0;
    for (int x = 0; x < image.width(); ++x)
        ink += (255 - image.pixelColor(x, row).red()) / 255.0;
    return ink;
}

} // namespace

// Bold must read bold: at every bold size the windows use, a bold stem carries clearly more ink than a regular one.
// Wine's stand-in for Tahoma draws its bold face with the regular face's stems, and the toolkit must not thicken
// them either (a thickened face thins out at other scale factors): there the two carry the same ink.
TEST(Fonts, BoldStemsAreThickerThanRegular) {
    const double thicker = ForCaptionFace(0.4, 0.0);
    for (int size : {11, 12, 13, 16}) {
        SCOPED_TRACE(size);
        const double regular = StemWidth(TahomaFont(size, false));
        const double bold = StemWidth(TahomaFont(size, true));
        EXPECT_GE(bold, regular + thicker) << "regular " << regular << ", bold " << bold;
        if (CaptionFace() == TCaptionFace::WineTahoma) {
            EXPECT_DOUBLE_EQ(bold, regular);
        }
    }
}

namespace {

// The ink of a caption drawn black on white at a scale factor, in logical pixels: the sum of each device pixel's
// darkness, divided by the device pixels in one logical pixel.
double Ink(const QFont& font, const QString& caption, qreal ratio) {
    const QSize logical(320, 40);
    QImage image(QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio)), QImage::Format_Grayscale8);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), logical), Qt::AlignCenter, caption);
    painter.end();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            ink += (255 - line[x]) / 255.0;
    }
    return ink / (ratio * ratio);
}

} // namespace

// Bold stays bold at every scale factor: a bold caption carries as much ink at 1.25, 1.5 and 2 as at 1. A regular
// face thickened by the toolkit thins out as the scale grows.
TEST(Fonts, BoldKeepsItsWeightAtEveryScale) {
    const std::pair<int, const char*> captions[] = {
        {16, "Graphics,Vector and Print"}, {14, "Flash & Unity 3D"}, {13, "3D Models and Materials"}};
    for (const auto& [size, caption] : captions) {
        const QFont font = TahomaFont(size, true);
        const double atOne = Ink(font, QString::fromLatin1(caption), 1);
        ASSERT_GT(atOne, 100) << caption;
        for (qreal ratio : {1.25, 1.5, 2.0}) {
            const double ink = Ink(font, QString::fromLatin1(caption), ratio);
            // A few per cent either way are the hinting of the small sizes at 1; a thickened face loses 10 to 20.
            EXPECT_GE(ink / atOne, 0.94) << caption << " at " << ratio << ": " << ink << " against " << atOne;
            EXPECT_LE(ink / atOne, 1.08) << caption << " at " << ratio << ": " << ink << " against " << atOne;
        }
    }
}

// Lines of text never touch: a line is at least as tall as the font. The metrics of Wine's Tahoma make a line one
// pixel shorter than the font's height at these sizes.
TEST(Fonts, LinesStandAtLeastTheFontHeightApart) {
    const int gap = ForCaptionFace(0, -1);
    for (int size : {11, 12, 13, 15, 16}) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << (bold ? " bold" : " regular"));
            const QFontMetrics metrics(TahomaFont(size, bold));
            EXPECT_GE(metrics.lineSpacing(), metrics.height() + gap);
            EXPECT_GE(metrics.height(), size);
        }
    }
}
