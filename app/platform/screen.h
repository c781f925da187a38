// The desktop: the width of all screens together, and the free area of the screen a window opens on, in logical
// pixels.
#pragma once

#include <QPoint>
#include <QRect>

int VirtualScreenWidth();

// The area of the screen holding `point` (or of the primary screen) that windows may take: the screen less the
// desktop's panels.
QRect AvailableAreaAt(const QPoint& point);

// Where a window goes that is designed to stand at `designed`: there when it fits whole in `available`,
// otherwise at the nearest place where it does; a window larger than the area keeps its top left corner in it.
QPoint PlaceWithin(const QRect& designed, const QRect& available);
