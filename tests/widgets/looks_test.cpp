// Trovella widget tests: the looks by name and the fonts behind them.
#include "widgets/fonts.h"
#include "widgets/looks.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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

TEST(Fonts, TahomaByPixelSizeAndWeight) {
    for (const auto& [size, bold] : {std::pair{16, true}, std::pair{13, true}, std::pair{11, false}}) {
        const QFontInfo info(TahomaFont(size, bold));
        EXPECT_EQ(info.pixelSize(), size);
        EXPECT_EQ(info.bold(), bold);
        // Where the Tahoma-compatible faces are installed they are the ones used.
        if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
            EXPECT_EQ(info.family(), QStringLiteral("Tahoma"));
        }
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
TEST(Fonts, BoldStemsAreThickerThanRegular) {
    for (int size : {11, 12, 13, 16}) {
        SCOPED_TRACE(size);
        const double regular = StemWidth(TahomaFont(size, false));
        const double bold = StemWidth(TahomaFont(size, true));
        EXPECT_GE(bold, regular + 0.4) << "regular " << regular << ", bold " << bold;
    }
}

// Lines of text never touch: a line is at least as tall as the font.
TEST(Fonts, LinesStandAtLeastTheFontHeightApart) {
    for (int size : {11, 12, 13, 15, 16}) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << (bold ? " bold" : " regular"));
            const QFontMetrics metrics(TahomaFont(size, bold));
            EXPECT_GE(metrics.lineSpacing(), metrics.height());
            EXPECT_GE(metrics.height(), size);
        }
    }
}
