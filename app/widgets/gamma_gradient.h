// Trovella: linear gradients blended in linear light.
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>

// A linear gradient from `start` at p1 to `end` at p2 whose colours are mixed in linear light rather than in
// sRGB, so the middle of a blend is not darker than the eye expects. The painter still interpolates between
// stops in sRGB; enough stops keep that error below one step of 8-bit colour for the colours we use.
QLinearGradient GammaLinearGradient(QPointF p1, QPointF p2, const QColor& start, const QColor& end);

// The colour at fraction t (0 to 1) of the way from `start` to `end`, mixed in linear light.
QColor GammaMix(const QColor& start, const QColor& end, double t);
