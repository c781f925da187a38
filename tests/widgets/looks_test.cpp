// Trovella widget tests: the looks by name and the fonts behind them.
#include "widgets/fonts.h"
#include "widgets/looks.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

// How each variant differs from the standard look.
TEST(Looks, VariantsByName) {
    struct TCase {
        const char* Name;
        int Round;
        int BorderWidth;
        bool Static;
        int GlyphMargin;
        int NormalHeight;
        bool NormalBold;
        int NormalLight;
    };
    const TCase cases[] = {
        {"standard", 8, 1, false, 5, 16, true, 1}, {"Top", 8, 1, false, 2, 11, false, 1},
        {"small", 2, 1, false, 5, 16, true, 1},    {"bar", 5, 1, true, 5, 16, true, 0},
        {"InfoBar", 0, 0, true, 5, 15, false, 0},  {"background", 0, 1, true, 5, 16, true, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBGRALook* look = LookNamed(QString::fromLatin1(c.Name));
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->RoundX, c.Round);
        EXPECT_EQ(look->RoundY, c.Round);
        EXPECT_EQ(look->BorderWidth, c.BorderWidth);
        EXPECT_EQ(look->StaticButton, c.Static);
        EXPECT_EQ(look->GlyphMargin, c.GlyphMargin);
        EXPECT_EQ(look->BodyNormal.Font.Height, c.NormalHeight);
        EXPECT_EQ(look->BodyNormal.Font.Bold, c.NormalBold);
        EXPECT_EQ(look->BodyNormal.LightWidth, c.NormalLight);
        // Hover and press are the standard ones in every variant.
        EXPECT_EQ(look->BodyHover, StandardLook().BodyHover);
        EXPECT_EQ(look->BodyClicked, StandardLook().BodyClicked);
        EXPECT_EQ(look->GlobalOpacity, 255);
    }
    EXPECT_EQ(LookNamed(u"info-bar"), nullptr);
    EXPECT_EQ(LookNamed(u""), nullptr);
    EXPECT_EQ(LookNames().size(), 6);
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
