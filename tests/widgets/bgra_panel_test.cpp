// Trovella widget tests: the gradient panel and the gamma-correct blend behind it.
#include "pixel_helpers.h"
#include "widgets/bgra_panel.h"
#include "widgets/gamma_gradient.h"

#include <gtest/gtest.h>

#include <utility>

TEST(BGRAPanel, VerticalGradientFromTopEdgeToBottomEdge) {
    TBGRAPanel panel;
    panel.resize(300, 122);
    const QImage shot = Snapshot(&panel);
    for (int x : {0, 150, 299}) {
        EXPECT_TRUE(ColourNear(shot.pixel(x, 0), QColor(0xE2E2E2), 1));
        EXPECT_TRUE(ColourNear(shot.pixel(x, 121), QColor(0x9B9B9B), 1));
    }
    // Rows darken steadily from top to bottom.
    for (int y = 1; y < 122; ++y)
        ASSERT_LE(qRed(shot.pixel(10, y)), qRed(shot.pixel(10, y - 1))) << "row " << y;
    // Blended in linear light, the middle is lighter than the plain average of the two ends (190): row 61 sits at
    // 61.5 / 122 of the way, where the exact mix is 194.5.
    EXPECT_NEAR(qRed(shot.pixel(10, 61)), 194.5, 1.0);
}

TEST(BGRAPanel, ColoursCanBeChanged) {
    TBGRAPanel panel;
    panel.resize(20, 200);
    panel.setProperty("startColor", QColor(0x3060C0));
    panel.setEndColor(QColor(0xC06030));
    const QImage shot = Snapshot(&panel);
    EXPECT_TRUE(ColourNear(shot.pixel(5, 0), QColor(0x3060C0), 2));
    EXPECT_TRUE(ColourNear(shot.pixel(5, 199), QColor(0xC06030), 2));
}

// Mixing in linear light: half-way between black and white is sRGB 188, not 128.
TEST(GammaMix, MixesInLinearLight) {
    EXPECT_TRUE(ColourNear(GammaMix(Qt::black, Qt::white, 0.5).rgba(), QColor(188, 188, 188), 1));
    EXPECT_TRUE(ColourNear(GammaMix(Qt::black, Qt::white, 0.0).rgba(), QColor(0, 0, 0), 0));
    EXPECT_TRUE(ColourNear(GammaMix(QColor(0x102030), QColor(0x102030), 0.3).rgba(), QColor(0x102030), 0));
    EXPECT_TRUE(ColourNear(GammaMix(QColor(255, 0, 0), QColor(0, 0, 255), 1.0).rgba(), QColor(0, 0, 255), 0));
}

// Gradients of colour pairs that share one end, asked for in turn and again, each carry their own pair's mix.
TEST(GammaLinearGradient, StopsFollowBothColours) {
    const QColor a(0x102030), b(0xF0E0D0), c(0x40A040);
    const std::pair<QColor, QColor> pairs[] = {{a, b}, {a, c}, {c, b}, {a, b}, {b, a}};
    for (const auto& [start, end] : pairs) {
        const QGradientStops stops = GammaLinearGradient({0, 0}, {0, 10}, start, end).stops();
        ASSERT_GE(stops.size(), 2);
        EXPECT_EQ(stops.first().second, start);
        EXPECT_EQ(stops.last().second, end);
        for (const auto& [t, colour] : stops)
            EXPECT_EQ(colour, GammaMix(start, end, t))
                << start.name().toStdString() << " to " << end.name().toStdString() << " at " << t;
    }
}
