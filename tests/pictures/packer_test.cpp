// The build's packing of the windows' pictures: each PNG file becomes premultiplied RGBA bytes, row after row.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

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
    QRgb straight;                   // as the PNG file holds it
    // Each colour is scaled by alpha / 255: red 255 at alpha 128 becomes 128, and at alpha 0 the
    // 9s become 0.
    std::vector<unsigned char> rgba; // as the program takes it
};

TEST(Packer, TurnsPngIntoPremultipliedRowsOfRgba) {
    // Two rows of two, so that a swapped channel, a missed premultiplication or a transposed picture shows.
    const TPixel pixels[] = {
        {qRgba(10, 20, 30, 255), {10, 20, 30, 255}},
        {qRgba(255, 0, 0, 128), {128, 0, 0, 128}},
        {qRgba(0, 255, 255, 64), {0, 64, 64, 64}},
        {qRgba(9, 9, 9, 0), {0, 0, 0, 0}},
    };
    QImage image(2, 2, QImage::Format_ARGB32);
    QByteArray expected;
    for (int i = 0; i < 4; ++i) {
        // The index runs along the rows: 1 lands at column 1 of row 0 and 2 at column 0 of row 1,
        // the order in which the expected bytes grow.
        image.setPixel(i % 2, i / 2, pixels[i].straight);
        expected.append(reinterpret_cast<const char*>(pixels[i].rgba.data()), 4);
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(image.save(png, "PNG"));
    // Nothing has made the folder pixels yet, so the packer has to create it for the run to
    // succeed.
    const QString out = dir.filePath(QStringLiteral("pixels/p.rgba"));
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
    const QString first = dir.filePath(QStringLiteral("first.rgba"));
    const QString second = dir.filePath(QStringLiteral("second.rgba"));
    // The readable picture comes first, so a packer that wrote each output as it went would leave
    // first.rgba behind.
    for (const QString& input : {bad.fileName(), dir.filePath(QStringLiteral("missing.png"))}) {
        EXPECT_NE(Packer({QStringLiteral("pixels"), good, first, input, second}), 0);
        EXPECT_FALSE(QFile::exists(first));
        EXPECT_FALSE(QFile::exists(second));
    }
    EXPECT_NE(Packer({QStringLiteral("pixels"), good}), 0) << "a picture without a file to write";
}

} // namespace
