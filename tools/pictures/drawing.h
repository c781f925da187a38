// Rendering SVG drawings and writing PNG files, shared by the makers in tools/.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The drawing in the SVG file at `path` rendered to side × side pixels, premultiplied ARGB on transparency. Null
// when the file cannot be read as SVG or the side is not positive.
QImage RenderSvg(const QString& path, int side);

// The image as the bytes of a PNG file.
QByteArray PngBytes(const QImage& image);

// Writes the bytes to `path` unless the file holds them already, so that unchanged pictures keep their time
// stamps. On failure prints why to the standard error and returns false.
bool WriteFile(const QString& path, const QByteArray& bytes);
