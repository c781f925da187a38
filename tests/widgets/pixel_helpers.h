// Trovella widget tests: reading colours off rendered widgets.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>

// Everything the widget paints, over its parent's background, at one device pixel per logical pixel.
QImage Snapshot(QWidget* widget);

// Succeeds when every channel of `actual` is within `tolerance` of `expected`.
::testing::AssertionResult ColourNear(QRgb actual, const QColor& expected, int tolerance);

// The smallest rectangle holding every pixel of `area` that `match` accepts; empty when none does.
QRect BoundsOf(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match);

// A parent with a loud background, so that whatever a child leaves unpainted shows.
class TBackdrop : public QWidget {
public:
    static constexpr QRgb kColour = 0xFFFF00FF;
    explicit TBackdrop(QSize size);
};

// One side of a mark that a control shows only in some state (the focus mark): how many pixels wide it is where it
// crosses the middle of that side, its colour there, and the colours just outside and just inside it.
struct TMarkSide {
    int Width = 0;
    QRgb Mark = 0;
    QRgb Outside = 0; // 0 when the mark starts at the edge of the picture
    QRgb Inside = 0;
};

// The mark is what differs between `before` and `after`, two pictures of the same size. The side is measured going
// inward from `start` in steps of `step`, over at most `limit` pixels; a width of 0 means no mark was met.
TMarkSide MeasureMark(const QImage& before, const QImage& after, QPoint start, QPoint step, int limit);

// The four sides of a mark that runs round the inside of `area`, top, bottom, left and right, each crossed at its
// middle.
std::array<TMarkSide, 4> MeasureRing(const QImage& before, const QImage& after, const QRect& area);

// The face the captions are written in, for figures that depend on it: DejaVuCondensed (Linux), WineTahoma (the
// stand-in for Tahoma that Wine ships, whose bold face has the regular face's stems), or Tahoma (Windows' own).
enum class TCaptionFace { DejaVuCondensed, WineTahoma, Tahoma };
TCaptionFace CaptionFace();

// The figure measured for the caption face in use. Windows' own Tahoma has not been measured: a test that needs a
// figure for it fails and says so.
template <typename T> T ForCaptionFace(const T& dejaVuCondensed, const T& wineTahoma) {
    switch (CaptionFace()) {
    case TCaptionFace::DejaVuCondensed:
        return dejaVuCondensed;
    case TCaptionFace::WineTahoma:
        return wineTahoma;
    case TCaptionFace::Tahoma:
        break;
    }
    ADD_FAILURE() << "no figure measured for Windows' own Tahoma";
    return dejaVuCondensed;
}
