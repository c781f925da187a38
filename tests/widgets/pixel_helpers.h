// Trovella widget tests: reading colours off rendered widgets.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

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
