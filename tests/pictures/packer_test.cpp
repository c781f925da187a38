// The build's packing of the pictures: each window picture becomes premultiplied ARGB words, row after row; each
// thumbnail a picture in 256 colours of its own, as the program reads it.
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "widgets/bgra_image_list.h"

namespace {

// Waits up to 60 seconds for the packer. A run that does not start, runs out of time or crashes
// gives -1, so the test that expects 0 fails on it.
int Packer(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(PICTURE_PACKER), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// A file that cannot be opened reads as empty, which differs from the sixteen bytes expected of a
// 2x2 picture.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TPixel {
    QRgb straight;      // as the PNG file holds it
    QRgb premultiplied; // as the program takes it: one word in this machine's byte order
};

TEST(Packer, TurnsPngIntoPremultipliedRowsOfArgbWords) {
    // Two rows of two, so that a swapped channel, a missed premultiplication or a transposed picture shows.
    const TPixel pixels[] = {
        {qRgba(10, 20, 30, 255), qRgba(10, 20, 30, 255)},
        {qRgba(255, 0, 0, 128), qRgba(128, 0, 0, 128)},
        {qRgba(0, 255, 255, 64), qRgba(0, 64, 64, 64)},
        {qRgba(9, 9, 9, 0), qRgba(0, 0, 0, 0)},
    };
    QImage image(2, 2, QImage::Format_ARGB32);
    QByteArray expected;
    for (int i = 0; i < 4; ++i) {
        image.setPixel(i % 2, i / 2, pixels[i].straight);
        expected.append(reinterpret_cast<const char*>(&pixels[i].premultiplied), sizeof(QRgb));
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(image.save(png, "PNG"));
    const QString out = dir.filePath(QStringLiteral("pixels/p.argb"));
    ASSERT_EQ(Packer({QStringLiteral("pixels"), png, out}), 0);
    EXPECT_EQ(Read(out).toHex(' '), expected.toHex(' '));
}

TEST(Packer, WritesNothingWhenAnyPictureCannotBeRead) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.png"));
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(good, "PNG"));
    QFile bad(dir.filePath(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\x89PNG not really");
    bad.close();
    const QString first = dir.filePath(QStringLiteral("first.argb"));
    const QString second = dir.filePath(QStringLiteral("second.argb"));
    for (const QString& mode : {QStringLiteral("pixels"), QStringLiteral("palette")}) {
        SCOPED_TRACE(mode.toStdString());
        for (const QString& input : {bad.fileName(), dir.filePath(QStringLiteral("missing.png"))}) {
            EXPECT_NE(Packer({mode, good, first, input, second}), 0);
            EXPECT_FALSE(QFile::exists(first));
            EXPECT_FALSE(QFile::exists(second));
        }
        EXPECT_NE(Packer({mode, good}), 0) << "a picture without a file to write";
    }
}

// Packs the picture into a palette, and reads back what the program reads.
QImage InPalette(const QImage& picture, QTemporaryDir& dir, const QString& name) {
    const QString png = dir.filePath(name + QStringLiteral(".png"));
    const QString out = dir.filePath(QStringLiteral("packed/") + name + QStringLiteral(".indexed"));
    if (!picture.save(png, "PNG") || Packer({QStringLiteral("palette"), png, out}) != 0)
        return {};
    return ReadPictureFile(out);
}

int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// A picture of few colours keeps them exactly, partly transparent ones included, and shows them premultiplied, as
// the toolkit paints them.
TEST(Packer, KeepsAPictureOfFewColoursExactly) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgba(10, 20, 30, 255), qRgba(255, 0, 0, 128),   qRgba(0, 255, 255, 64),
                            qRgba(0, 0, 0, 0),      qRgba(200, 200, 0, 255), qRgba(10, 20, 30, 255)};
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i % 3, i / 3, colours[i]);
    QTemporaryDir dir;
    const QImage packed = InPalette(picture, dir, QStringLiteral("few"));
    ASSERT_EQ(packed.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(packed.size(), picture.size());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(packed.pixel(i % 3, i / 3), qPremultiply(colours[i])) << "pixel " << i;
}

// A picture of smooth gradients, as a thumbnail's ground, with rounded corners whose edge is partly transparent:
// each pixel becomes the nearest of at most 256 colours, a few steps off at most; what is clear stays clear and what
// is opaque stays opaque; packing it again gives the same bytes.
TEST(Packer, PutsAPictureOfManyColoursInTheNearestOf256) {
    constexpr int Side = 160;
    QImage picture(Side, Side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ground(0, 0, Side, Side);
        ground.setColorAt(0, QColor(0x9C, 0xE8, 0xC8));
        ground.setColorAt(1, QColor(0x2E, 0x8B, 0x57));
        painter.setBrush(ground);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, Side, Side), 12, 12);
        QRadialGradient glow(QPointF(100, 60), 50);
        glow.setColorAt(0, QColor(0xFF, 0xF0, 0xA0));
        glow.setColorAt(1, QColor(0xFF, 0xF0, 0xA0, 0));
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(100, 60), 50, 50);
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    QTemporaryDir dir;
    const QImage packed = InPalette(picture, dir, QStringLiteral("many"));
    ASSERT_EQ(packed.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(packed.size(), picture.size());
    QSet<QRgb> shades;
    int worst = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const QRgb drawn = picture.pixel(x, y);
            const QRgb shown = packed.pixel(x, y);
            shades.insert(shown);
            if (qAlpha(drawn) == 0 || qAlpha(drawn) == 255) {
                ASSERT_EQ(qAlpha(shown), qAlpha(drawn)) << x << "," << y;
            }
            if (qAlpha(drawn) == 255)
                worst = std::max(worst, Difference(drawn, shown));
        }
    }
    EXPECT_LE(shades.size(), 256);
    EXPECT_LE(worst, 6);
    const QString packedFile = dir.filePath(QStringLiteral("packed/many.indexed"));
    EXPECT_EQ(Read(packedFile), (InPalette(picture, dir, QStringLiteral("many")), Read(packedFile)));
}

} // namespace
