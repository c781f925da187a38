// The program icon's bitmaps: the PNG files the picture maker drew, which the icon theme takes as they are, and the
// .ico and .icns containers the packer makes of them for Windows and macOS builds.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sides that must exist among the drawn files. More may be present, and those are checked as tiles
// too.
const int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString IconPng(int side) {
    return QStringLiteral(ICON_PNG_DIR "/%1.png").arg(side);
}

// The drawn sides of the program icon, smallest first.
std::vector<int> DrawnSides() {
    std::vector<int> sides;
    // Dropping the four characters of ".png" leaves the side: 128.png gives 128. A name that is
    // not a number gives 0.
    for (const QString& file : QDir(QStringLiteral(ICON_PNG_DIR)).entryList({QStringLiteral("*.png")}, QDir::Files))
        sides.push_back(file.chopped(4).toInt());
    // The directory listing is ordered by name, which puts 128 before 16, so the sides are sorted
    // as numbers.
    std::sort(sides.begin(), sides.end());
    return sides;
}

// Keeps the order of sides and drops those above largest: 256 for an .ico, 1024 for an .icns.
QStringList Pngs(const std::vector<int>& sides, int largest) {
    QStringList files;
    for (const int side : sides)
        if (side <= largest)
            files.append(IconPng(side));
    return files;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, which the callers' size assertions then
    // catch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads width bytes, at most four, lowest byte first, by starting from the highest one: 00 01
// gives 256. There is no bounds check, so callers assert the size beforehand.
quint32 LE(const QByteArray& bytes, qsizetype at, int width) {
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    }
    return value;
}

// Highest byte first, the opposite of LE: 00 00 01 00 gives 256.
quint32 BE32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    }
    return value;
}

// Runs the packer; returns its exit code (-1 when it could not run or crashed).
int Pack(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(PICTURE_PACKER), args);
    // waitForFinished also returns false when the program never started, so that case ends up as
    // -1 along with a timeout.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return process.exitCode();
}

// The icon is a rounded tile: every size must be the right size, solid in the middle and clear in the corners, or
// the drawing was scaled, cropped or not drawn at all.
void ExpectTile(const QImage& image, int size, const std::string& what) {
    // The fatal check leaves only this function, and the caller goes on with its next image.
    ASSERT_FALSE(image.isNull()) << what << " does not decode";
    EXPECT_EQ(image.size(), QSize(size, size)) << what;
    EXPECT_TRUE(image.hasAlphaChannel()) << what;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << what << ": the middle is not opaque";
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
        // Not required to be fully clear: an alpha of up to 63 out of 255 still passes.
        EXPECT_LT(qAlpha(image.pixel(x, y)), 64) << what << ": corner " << x << "," << y << " is not clear";
    }
}

TEST(IconPack, DrawnPngsAreTheTileAtTheirSize) {
    const std::vector<int> sides = DrawnSides();
    for (const int size : kThemeSizes)
        EXPECT_NE(std::find(sides.begin(), sides.end(), size), sides.end())
            << "no " << size << " px icon for the theme";
    for (const int size : sides)
        ExpectTile(QImage(IconPng(size)), size, IconPng(size).toStdString());
}

TEST(IconPack, IcoDirectoryPointsAtPngImagesOfTheDeclaredSizes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trovella.ico"));
    ASSERT_EQ(Pack(QStringList{QStringLiteral("ico"), path} + Pngs(DrawnSides(), 256)), 0);
    const QByteArray ico = ReadAll(path);
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(LE(ico, 0, 2), 0u);
    EXPECT_EQ(LE(ico, 2, 2), 1u) << "not an icon";
    const quint32 count = LE(ico, 4, 2);
    ASSERT_GE(count, 1u);
    // The directory is a 6-byte header and 16 bytes per image. It must be complete before the loop
    // reads from it.
    ASSERT_GE(ico.size(), 6 + 16 * static_cast<qsizetype>(count));
    std::vector<int> sizes;
    // Where the next image must start. With three images the first begins at 6 + 48 = 54, and each
    // later one where its predecessor ended, so gaps and overlaps are both noticed.
    qsizetype end = 6 + 16 * count;
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        // One byte cannot hold 256, so the format writes that side as 0.
        const int width = LE(ico, entry, 1) == 0 ? 256 : static_cast<int>(LE(ico, entry, 1));
        const quint32 length = LE(ico, entry + 8, 4);
        const quint32 offset = LE(ico, entry + 12, 4);
        EXPECT_EQ(LE(ico, entry + 1, 1), LE(ico, entry, 1)) << "entry " << i << " is not square";
        EXPECT_EQ(offset, static_cast<quint32>(end)) << "entry " << i << " does not follow the one before";
        // Widened before adding, so that a large offset and length do not wrap around in 32 bits
        // and slip under the file size.
        ASSERT_LE(static_cast<qsizetype>(offset) + length, ico.size()) << "entry " << i << " runs past the end";
        ExpectTile(QImage::fromData(ico.mid(offset, length), "PNG"), width, "ico entry " + std::to_string(i));
        sizes.push_back(width);
        end = offset + length;
    }
    // Nothing may follow the last image.
    EXPECT_EQ(end, ico.size());
    // Windows picks from these for the title bar, the taskbar and the large views of Explorer.
    for (const int wanted : {16, 32, 48, 256}) {
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), wanted), sizes.end()) << "no " << wanted << " px image";
    }
}

TEST(IconPack, IcnsChunksCarryPngImagesOfTheirTypesSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trovella.icns"));
    ASSERT_EQ(Pack(QStringList{QStringLiteral("icns"), path} + Pngs(DrawnSides(), 1024)), 0);
    const QByteArray icns = ReadAll(path);
    ASSERT_GE(icns.size(), 8);
    EXPECT_EQ(icns.left(4), QByteArray("icns"));
    // The stored length covers the whole file, including these first eight bytes.
    EXPECT_EQ(BE32(icns, 4), static_cast<quint32>(icns.size()));
    const std::vector<std::pair<QByteArray, int>> sideOf = {{"icp4", 16},  {"icp5", 32},  {"icp6", 64},  {"ic07", 128},
                                                            {"ic08", 256}, {"ic09", 512}, {"ic10", 1024}};
    int chunks = 0;
    for (qsizetype at = 8; at < icns.size(); ++chunks) {
        ASSERT_LE(at + 8, icns.size()) << "chunk header cut off";
        const QByteArray type = icns.mid(at, 4);
        const quint32 length = BE32(icns, at + 4);
        // The length includes the chunk's own 8-byte header. A smaller value would make the data
        // length below negative, and a zero would keep the loop from advancing.
        ASSERT_GE(length, 8u);
        ASSERT_LE(at + length, icns.size()) << type.constData() << " runs past the end";
        const auto known = std::find_if(sideOf.begin(), sideOf.end(), [&](const auto& e) { return e.first == type; });
        ASSERT_NE(known, sideOf.end()) << "unexpected chunk " << type.constData();
        ExpectTile(QImage::fromData(icns.mid(at + 8, length - 8), "PNG"), known->second,
                   "icns chunk " + type.toStdString());
        at += length;
    }
    // Seven chunks are expected although the packer is also given 22, 24 and 48 pixels, which have
    // no type in this table: next to usable sides they are left out without an error.
    EXPECT_EQ(chunks, static_cast<int>(sideOf.size()));
}

TEST(IconPack, UnreadableOrUnfitPngFailsAndWritesNothing) {
    QTemporaryDir dir;
    QFile bad(dir.filePath(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Only the first four bytes of a PNG signature, so the file exists and can be read but does
    // not decode.
    bad.write("\x89PNG");
    bad.close();
    // Decodes without trouble but is not square, which makes it unfit for an icon.
    QImage wide(32, 16, QImage::Format_ARGB32);
    wide.fill(Qt::blue);
    const QString widePng = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(wide.save(widePng, "PNG"));
    // The folder "out" is not created here, and a failed run must leave no file in it.
    const QString out = dir.filePath(QStringLiteral("out/icon"));
    for (const QString& mode : {QStringLiteral("ico"), QStringLiteral("icns")}) {
        for (const QString& input : {bad.fileName(), dir.filePath(QStringLiteral("missing.png")), widePng}) {
            // A good 16-pixel image comes first, so one bad input has to fail the whole run
            // instead of giving an icon with fewer images.
            EXPECT_NE(Pack({mode, out, IconPng(16), input}), 0) << mode.toStdString() << " " << input.toStdString();
            EXPECT_FALSE(QFile::exists(out));
        }
        EXPECT_NE(Pack({mode, out}), 0) << "no image at all";
    }
    // An .ico entry stores its side in one byte; an .icns has no chunk type for a 22-pixel image.
    EXPECT_NE(Pack({QStringLiteral("ico"), out, IconPng(512)}), 0);
    // Alone, the 22-pixel image leaves the container without any chunk, unlike the mixed set
    // packed in the test above.
    EXPECT_NE(Pack({QStringLiteral("icns"), out, IconPng(22)}), 0);
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
