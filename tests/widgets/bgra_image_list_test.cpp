// Trovella widget tests: the image list.
#include "widgets/bgra_image_list.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QPixmap Solid(QSize size, const QColor& colour) {
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// In logical pixels, so the size checks hold on a screen whose device pixel ratio is not 1.
QSize LogicalSize(const QPixmap& picture) {
    return (picture.deviceIndependentSize()).toSize();
}

} // namespace

TEST(BGRAImageList, NumbersPicturesInOrderAtTheListsSize) {
    TBGRAImageList list(QStringLiteral("Photodune"), QSize(80, 80));
    EXPECT_EQ(list.Name(), QStringLiteral("Photodune"));
    EXPECT_EQ(list.Width(), 80);
    EXPECT_EQ(list.Height(), 80);
    EXPECT_EQ(list.Count(), 0);

    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.Add(Solid(QSize(80, 80), colours[i])), i);
    EXPECT_EQ(list.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const QPixmap picture = list.Picture(i);
        EXPECT_EQ(LogicalSize(picture), QSize(80, 80));
        EXPECT_EQ(picture.toImage().pixelColor(40, 40), colours[i]) << "picture " << i;
        // At another pixel ratio: as many more pixels, the same size on screen.
        const QPixmap dense = list.Picture(i, 2.0);
        EXPECT_EQ(dense.size(), QSize(160, 160));
        EXPECT_EQ(LogicalSize(dense), QSize(80, 80));
        EXPECT_EQ(dense.toImage().pixelColor(10, 10), colours[i]);
    }
    for (int bad : {-1, 3, 100}) {
        EXPECT_TRUE(list.Picture(bad).isNull());
        EXPECT_TRUE(list.Picture(bad, 2.0).isNull());
    }
}

// Pictures of another size are fitted: scaled keeping their proportions and centred on transparency.
TEST(BGRAImageList, FitsOtherSizes) {
    TBGRAImageList list(QStringLiteral("Stars"), QSize(32, 32));
    list.Add(Solid(QSize(64, 32), Qt::red)); // wider: fills the width, half the height, centred
    list.Add(QIcon(Solid(QSize(8, 8), Qt::blue)));

    // A 64 by 32 picture is halved to 32 by 16 and placed (32 - 16) / 2 = 8 rows down, covering
    // rows 8 to 23. So row 9 is red, while rows 2 and 29 stay transparent.
    const QImage wide = list.Picture(0).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(LogicalSize(list.Picture(0)), QSize(32, 32));
    EXPECT_EQ(wide.pixelColor(16, 16), QColor(Qt::red));
    EXPECT_EQ(wide.pixelColor(0, 9), QColor(Qt::red));
    EXPECT_EQ(qAlpha(wide.pixel(16, 2)), 0);
    EXPECT_EQ(qAlpha(wide.pixel(16, 29)), 0);

    const QImage small = list.Picture(1).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(LogicalSize(list.Picture(1)), QSize(32, 32));
    // Centred without scaling, the 8 by 8 picture would cover only 12 to 19 each way and leave
    // this pixel empty.
    EXPECT_EQ(small.pixelColor(1, 1), QColor(Qt::blue)) << "a small picture is scaled up to the list's size";
}

TEST(BGRAImageList, PicturesAddedByFileNameAreReadWhenFirstAskedFor) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("thumb.png"));
    TBGRAImageList list(QStringLiteral("Codecanyon"), QSize(80, 80));
    EXPECT_EQ(list.AddFile(file), 0);
    EXPECT_EQ(list.Count(), 1);

    // The file only comes into being after it was added: the list must not have read it yet.
    ASSERT_TRUE(Solid(QSize(80, 80), Qt::magenta).save(file));
    const QImage shown = list.Picture(0).toImage();
    EXPECT_EQ(LogicalSize(list.Picture(0)), QSize(80, 80));
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::magenta));
}

// A picture added by file name is read at each pixel ratio from the one file that serves it: its "@2x" twin for a
// ratio nearer 2 than 1, itself otherwise; the other file is never read, so a list whose twins alone exist still
// shows on a dense screen.
TEST(BGRAImageList, ReadsOnlyTheFileThatServesARatio) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(Solid(QSize(80, 80), Qt::magenta).save(folder.filePath(QStringLiteral("both.png"))));
    ASSERT_TRUE(Solid(QSize(160, 160), Qt::green).save(folder.filePath(QStringLiteral("both@2x.png"))));
    ASSERT_TRUE(Solid(QSize(160, 160), Qt::green).save(folder.filePath(QStringLiteral("twin@2x.png"))));
    TBGRAImageList list(QStringLiteral("Codecanyon"), QSize(80, 80));
    list.AddFile(folder.filePath(QStringLiteral("both.png")));
    list.AddFile(folder.filePath(QStringLiteral("twin.png"))); // only its twin exists
    const QColor clear(0, 0, 0, 0);
    const struct {
        qreal ratio;
        QColor both, twin;
    } cases[] = {{1.0, Qt::magenta, clear},    {1.25, Qt::magenta, clear},  {1.5, Qt::magenta, clear},
                 {1.75, Qt::green, Qt::green}, {2.0, Qt::green, Qt::green}, {3.0, Qt::green, Qt::green}};
    for (const auto& [ratio, both, twin] : cases) {
        SCOPED_TRACE(ratio);
        const int side = static_cast<int>(std::lround(80 * ratio));
        const QPixmap pictures[] = {list.Picture(0, ratio), list.Picture(1, ratio)};
        for (const QPixmap& picture : pictures) {
            EXPECT_EQ(picture.size(), QSize(side, side));
            EXPECT_EQ(LogicalSize(picture), QSize(80, 80));
        }
        EXPECT_EQ(pictures[0].toImage().pixelColor(side / 2, side / 2), both);
        EXPECT_EQ(pictures[1].toImage().pixelColor(side / 2, side / 2), twin);
    }
}

// An ".indexed" file: width and height, 256 premultiplied colours, one colour number per pixel. Read as it says, or
// refused whole when its parts do not add up.
TEST(BGRAImageList, ReadsIndexedFilesAndRefusesMalformedOnes) {
    QRgb colours[256] = {0, qRgba(0x40, 0x20, 0x10, 0x80)};
    colours[255] = qRgb(0x12, 0x34, 0x56);
    const auto file = [&colours](quint32 width, quint32 height, const QByteArray& numbers) {
        const quint32 size[] = {width, height};
        QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
        bytes.append(reinterpret_cast<const char*>(colours), sizeof colours);
        return bytes + numbers;
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto written = [&folder](const QByteArray& bytes) {
        QFile out(folder.filePath(QStringLiteral("picture.indexed")));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size());
        return out.fileName();
    };

    const QByteArray numbers("\xff\x01\x00\x01\xff\x00", 6);
    const QImage image = ReadPictureFile(written(file(3, 2, numbers)));
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image.pixel(i % 3, i / 3), colours[static_cast<uchar>(numbers[i])]) << "pixel " << i;

    const QByteArray malformed[] = {{},
                                    file(3, 2, numbers).left(100),
                                    file(3, 2, numbers.left(5)),
                                    file(3, 2, numbers + 'x'),
                                    file(0, 2, {}),
                                    file(3, 0, {}),
                                    file(1u << 20, 1, {}),
                                    file(65536, 65536, {})};
    for (const QByteArray& bytes : malformed)
        EXPECT_TRUE(ReadPictureFile(written(bytes)).isNull()) << bytes.size() << " bytes";
    EXPECT_TRUE(ReadPictureFile(folder.filePath(QStringLiteral("missing.indexed"))).isNull());
}

// A picture added by file name shows its "@2x" twin on a screen nearer twice as dense than as dense as its own, and
// itself on any other (this runs at 1, 1.25 and 1.75).
TEST(BGRAImageListDense, TheTwinServesDenseScreens) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(Solid(QSize(80, 80), Qt::magenta).save(folder.filePath(QStringLiteral("thumb.png"))));
    ASSERT_TRUE(Solid(QSize(160, 160), Qt::green).save(folder.filePath(QStringLiteral("thumb@2x.png"))));
    TBGRAImageList list(QStringLiteral("Codecanyon"), QSize(80, 80));
    list.AddFile(folder.filePath(QStringLiteral("thumb.png")));
    const QImage shown = list.Picture(0).toImage();
    EXPECT_EQ(LogicalSize(list.Picture(0)), QSize(80, 80));
    const bool twin = qGuiApp->devicePixelRatio() > 1.5;
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), twin ? QColor(Qt::green) : QColor(Qt::magenta));
}
