// Trovella widget tests: reading colours off rendered widgets.
#include "pixel_helpers.h"

#include <QPalette>
#include <QPixmap>

#include <cstdlib>

QImage Snapshot(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

::testing::AssertionResult ColourNear(QRgb actual, const QColor& expected, int tolerance) {
    const int dr = std::abs(qRed(actual) - expected.red());
    const int dg = std::abs(qGreen(actual) - expected.green());
    const int db = std::abs(qBlue(actual) - expected.blue());
    const int da = std::abs(qAlpha(actual) - expected.alpha());
    if (dr <= tolerance && dg <= tolerance && db <= tolerance && da <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << QColor::fromRgba(actual).name(QColor::HexArgb).toStdString()
                                         << ", expected " << expected.name(QColor::HexArgb).toStdString() << " ± "
                                         << tolerance;
}

QRect BoundsOf(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match) {
    QRect bounds;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (match(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TBackdrop::TBackdrop(QSize size) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor::fromRgba(kColour));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(size);
}
