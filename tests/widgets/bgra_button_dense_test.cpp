// Trovella widget tests: a styled button on a screen whose device pixel ratio is not a whole number.
#include "pixel_helpers.h"
#include "widgets/bgra_button.h"

#include <QList>
#include <QtMath>

#include <gtest/gtest.h>

// The outline is filled in bands (rounded ends, straight sides) cut at whole device pixels, so the sides show
// one unbroken colour. Small corners put the cuts at 2 and 38 logical pixels, between device pixels at this
// ratio, where a cut that was not moved to a pixel boundary would leave a row of partial cover.
TEST(BGRAButtonDense, OutlineSidesShowNoSeamWhereTheBandsMeet) {
    TBackdrop backdrop(QSize(120, 40));
    auto* button = new TBGRAButton(&backdrop);
    button->setLook(QStringLiteral("small"));
    button->setGeometry(0, 0, 120, 40);
    const qreal ratio = button->devicePixelRatioF();
    ASSERT_NE(ratio, std::floor(ratio)) << "the test screen must have a fractional device pixel ratio";
    ASSERT_NE(2 * ratio, std::floor(2 * ratio));

    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shot.width(), qCeil(120 * ratio));
    // The first and last device columns lie wholly inside the one-pixel outline. From the device row that holds
    // the upper cut to the one that holds the lower cut, they show its colour; the corners' curves end at the
    // cuts and reach into those two rows by a few hundredths of a pixel at most.
    const int first = qFloor(2 * ratio);
    const int last = qFloor(38 * ratio);
    for (const int x : {0, shot.width() - 1}) {
        for (int y = first; y <= last; ++y)
            ASSERT_TRUE(ColourNear(shot.pixel(x, y), QColor(0x707070), 3)) << "column " << x << ", row " << y;
    }
}

// The current mark is cut at whole device pixels too: across its middle row, the device columns it changes show the
// mark's colour whole, as many as its width covers wholly, side by side.
TEST(BGRAButtonDense, CurrentMarkCoversWholeDeviceColumns) {
    TBackdrop backdrop(QSize(120, 26));
    auto* button = new TBGRAButton(&backdrop);
    button->setGeometry(0, 0, 120, 26);
    button->setCheckable(true);
    const qreal ratio = button->devicePixelRatioF();
    const TBGRALook& look = StandardLook();

    const QImage plain = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    button->setChecked(true);
    const QImage marked = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int row = marked.height() / 2;
    QList<int> changed;
    for (int x = 0; x < marked.width(); ++x) {
        if (marked.pixel(x, row) == plain.pixel(x, row))
            continue;
        changed << x;
        EXPECT_TRUE(ColourNear(marked.pixel(x, row), look.CurrentMarkColor, 1)) << "column " << x;
    }
    ASSERT_EQ(changed.size(), qFloor(look.CurrentMarkWidth * ratio + 1e-6));
    EXPECT_EQ(changed.last() - changed.first() + 1, changed.size());
}
