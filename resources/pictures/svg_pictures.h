// Trovella: the program's pictures rendered from their SVG drawings at any size (for tools and tests; the
// program itself shows the drawings prepared at build time).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStringView>

// An icon drawn from the picture's SVG at whatever size and device pixel ratio it is asked for. Null for an
// unknown name.
QIcon PictureIcon(QStringView name);

// The picture rendered to size × dpr device pixels, with that device pixel ratio set. Null for an unknown name
// or an empty size.
QPixmap PicturePixmap(QStringView name, QSize size, qreal dpr = 1.0);
