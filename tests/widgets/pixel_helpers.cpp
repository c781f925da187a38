// Trovella widget tests: reading colours off rendered widgets.
#include "pixel_helpers.h"

#include <QPalette>
#include <QPixmap>
#include <QRawFont>

#include "widgets/fonts.h"

#include <cstdlib>

// Grabbing renders the widget together with its children. The conversion gives the tests one fixed
// 32-bit format with alpha, whatever format the grabbed picture has.
QImage Snapshot(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

::testing::AssertionResult ColourNear(QRgb actual, const QColor& expected, int tolerance) {
    const int dr = std::abs(qRed(actual) - expected.red());
    const int dg = std::abs(qGreen(actual) - expected.green());
    const int db = std::abs(qBlue(actual) - expected.blue());
    const int da = std::abs(qAlpha(actual) - expected.alpha());
    // The tolerance is inclusive and covers opacity too, so a see-through pixel does not match an
    // opaque colour merely because its red, green and blue agree.
    if (dr <= tolerance && dg <= tolerance && db <= tolerance && da <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << QColor::fromRgba(actual).name(QColor::HexArgb).toStdString()
                                         << ", expected " << expected.name(QColor::HexArgb).toStdString() << " ± "
                                         << tolerance;
}

QRect BoundsOf(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match) {
    // Starts as a null rectangle. Uniting that with a pixel's own 1x1 rectangle gives the pixel's,
    // so the first match sets the bounds and later ones stretch them.
    QRect bounds;
    // Keeps pixel() inside the image. An area wholly outside it leaves nothing to scan, and the
    // result stays null.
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

TMarkSide MeasureMark(const QImage& before, const QImage& after, QPoint start, QPoint step, int limit) {
    // A point off the picture counts as unchanged, which ends a scan there. Only the later
    // picture's bounds are tested, hence the need for equal sizes.
    const auto differs = [&](QPoint at) { return after.rect().contains(at) && before.pixel(at) != after.pixel(at); };
    int first = 0;
    while (first < limit && !differs(start + step * first))
        ++first;
    TMarkSide side;
    if (first == limit)
        return side;
    while (first + side.Width < limit && differs(start + step * (first + side.Width)))
        ++side.Width;
    // With changed pixels at steps 2 and 3, the width is 2, the mark's colour is read at step 3,
    // the outside at step 1 and the inside at step 4.
    side.Mark = after.pixel(start + step * (first + side.Width / 2));
    const QPoint outside = start + step * (first - 1);
    side.Outside = after.rect().contains(outside) ? after.pixel(outside) : 0;
    // This reads one step past the mark without a bounds check, so the point `limit` steps from
    // `start` must still lie in the picture.
    side.Inside = after.pixel(start + step * (first + side.Width));
    return side;
}

std::array<TMarkSide, 4> MeasureRing(const QImage& before, const QImage& after, const QRect& area) {
    const QPoint middle = area.center();
    // Half the extent keeps opposite scans apart: at a height of 26 the top one covers rows 0 to
    // 12 and the bottom one rows 25 to 13.
    const int down = area.height() / 2;
    const int across = area.width() / 2;
    return {MeasureMark(before, after, QPoint(middle.x(), area.top()), QPoint(0, 1), down),
            MeasureMark(before, after, QPoint(middle.x(), area.bottom()), QPoint(0, -1), down),
            MeasureMark(before, after, QPoint(area.left(), middle.y()), QPoint(1, 0), across),
            MeasureMark(before, after, QPoint(area.right(), middle.y()), QPoint(-1, 0), across)};
}

TCaptionFace CaptionFace() {
    // Every family other than Tahoma is counted as DejaVu here, without a look at the font itself.
    if (CaptionFamily() != QLatin1String("Tahoma"))
        return TCaptionFace::DejaVuCondensed;
    // The maker's four-letter vendor id in the font's OS/2 table; Wine's faces say "Wine".
    const QByteArray os2 = QRawFont::fromFont(TahomaFont(13, false)).fontTable("OS/2");
    return os2.mid(58, 4) == "Wine" ? TCaptionFace::WineTahoma : TCaptionFace::Tahoma;
}
