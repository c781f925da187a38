// Trovella's picture packer: a picture in 256 colours of its own.
#pragma once

#include <QImage>

// The picture with each pixel replaced by the nearest of at most 256 colours (with opacity) chosen for it, as an
// 8-bit palette image; a picture of 256 colours or fewer keeps them exactly. The colours are chosen by cutting the
// picture's colours into boxes, each time the one whose colours lie furthest from their mean, and then moving each
// colour to the mean of the pixels nearest to it. No dithering: the pictures are drawn, with smooth gradients
// whose few shades the palette keeps, and dither grain would show on them. The same picture always gives the same
// bytes.
QImage InPalette(const QImage& picture);
