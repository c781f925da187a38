// The hand-drawn pictures and the top lists' thumbnails, as the windows and the list view ask for them.
#include "pictures.h"
#include "svg_pictures.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Whether any pixel shows at all.
bool HasInk(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
    return false;
}

struct PictureCase {
    const char* name;
    int side; // a size at which the windows show it
};

const PictureCase kPictures[] = {
    {"window_icon", 16},
    {"program_icon", 16},
    {"program_icon", 48},
    {"program_icon", 256},
    {"graphics", 48},
    {"movies", 48},
    {"code", 48},
    {"templates", 48},
    {"flash", 48},
    {"star", 24},
    {"star", 32},
    {"info_light", 16},
    {"info_dark", 24},
    {"power", 24},
    {"share_facebook", 32},
    {"share_twitter", 32},
    {"share_googleplus", 32},
    {"share_mail", 32},
    {"magnifier", 16},
    {"eraser", 16},
    {"maker_logo", 48},
};

TEST(Pictures, NamesAreTheOnesTheWindowDefinitionsUse) {
    QSet<QString> expected;
    for (const PictureCase& picture : kPictures)
        expected.insert(QString::fromLatin1(picture.name));
    const QStringList names = PictureNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size()) << "a name is listed twice";
}

TEST(Pictures, EachRendersVisiblyAtItsSizes) {
    for (const PictureCase& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        const QString name = QString::fromLatin1(picture.name);
        const QSize size(picture.side, picture.side);
        const QPixmap plain = PicturePixmap(name, size);
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(plain.size(), size);
        EXPECT_TRUE(HasInk(plain.toImage()));
        // On a screen with twice the density: twice the pixels, the same size in the layout.
        const QPixmap dense = PicturePixmap(name, size, 2.0);
        EXPECT_EQ(dense.size(), size * 2);
        EXPECT_EQ(dense.deviceIndependentSize().toSize(), size);
        EXPECT_TRUE(HasInk(PictureIcon(name).pixmap(size).toImage()));
    }
}

// The window definitions load ":/pictures/<name>.svg" straight into QIcon, which goes through Qt's SVG icon
// plugin rather than through this library.
TEST(Pictures, ResourcePathsLoadIntoPlainIcons) {
    EXPECT_EQ(PicturePath(u"star"), QStringLiteral(":/pictures/star.svg"));
    EXPECT_EQ(PicturePath(u"star.svg"), QStringLiteral(":/pictures/star.svg"));
    const QPixmap star = QIcon(QStringLiteral(":/pictures/star.svg")).pixmap(QSize(32, 32));
    ASSERT_FALSE(star.isNull());
    EXPECT_TRUE(HasInk(star.toImage()));
    for (const QString& name : PictureNames()) {
        const QPixmap pixmap = QIcon(PicturePath(name)).pixmap(QSize(24, 24));
        EXPECT_FALSE(pixmap.isNull()) << qPrintable(name);
        EXPECT_TRUE(HasInk(pixmap.toImage())) << qPrintable(name);
    }
}

TEST(Pictures, UnknownNamesAndEmptySizesGiveNothing) {
    EXPECT_TRUE(PictureIcon(u"nonesuch").isNull());
    EXPECT_TRUE(PicturePixmap(u"nonesuch", QSize(16, 16)).isNull());
    EXPECT_TRUE(PicturePixmap(u"star", QSize()).isNull());
    EXPECT_TRUE(PicturePixmap(u"star", QSize(16, 16), 0.0).isNull());
}

struct ListCase {
    const char* list;
    int count; // entries of its top list
};

const ListCase kLists[] = {{"Activeden", 21},     {"Audiojungle", 15}, {"Themeforest", 20}, {"Videohive", 22},
                           {"Graphicsriver", 14}, {"ThreeDOcean", 18}, {"Codecanyon", 28},  {"Photodune", 10}};

TEST(Thumbnails, ListsComeInTopListOrder) {
    QStringList expected;
    for (const ListCase& list : kLists)
        expected.append(QString::fromLatin1(list.list));
    EXPECT_EQ(ThumbnailLists(), expected);
}

TEST(Thumbnails, EachListHoldsOneThumbnailPerEntry) {
    int total = 0;
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.list);
        const QString name = QString::fromLatin1(list.list);
        ASSERT_EQ(ThumbnailCount(name), list.count);
        for (int i = 0; i < list.count; ++i) {
            const QPixmap thumbnail = Thumbnail(name, i);
            ASSERT_FALSE(thumbnail.isNull()) << i;
            EXPECT_EQ(thumbnail.size(), QSize(ThumbnailSide, ThumbnailSide)) << i;
            EXPECT_TRUE(HasInk(thumbnail.toImage())) << i;
        }
        EXPECT_TRUE(Thumbnail(name, list.count).isNull());
        EXPECT_TRUE(Thumbnail(name, -1).isNull());
        total += list.count;
    }
    EXPECT_EQ(total, 148);
}

TEST(Thumbnails, NoTwoOfAListAreAlike) {
    for (const ListCase& list : kLists) {
        const QString name = QString::fromLatin1(list.list);
        QList<QImage> images;
        for (int i = 0; i < list.count; ++i)
            images.append(Thumbnail(name, i).toImage());
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                EXPECT_NE(images[i], images[j]) << list.list << " " << i << " and " << j;
    }
}

TEST(Thumbnails, DenseScreensGetTwiceThePixels) {
    const QPixmap dense = Thumbnail(u"Codecanyon", 27, 2.0);
    ASSERT_FALSE(dense.isNull());
    EXPECT_EQ(dense.size(), QSize(2 * ThumbnailSide, 2 * ThumbnailSide));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_EQ(Thumbnail(u"Codecanyon", 27, 1.0).size(), QSize(ThumbnailSide, ThumbnailSide));
}

TEST(Thumbnails, UnknownListIsEmpty) {
    EXPECT_EQ(ThumbnailCount(u"Nowhere"), 0);
    EXPECT_TRUE(Thumbnail(u"Nowhere", 0).isNull());
    EXPECT_EQ(ThumbnailCount(u"activeden"), 0) << "list names are matched exactly, as the list view names them";
}

} // namespace

namespace {

// Largest difference of any channel between two images of one size, compared as premultiplied ARGB.
int LargestDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// An icon painted the way a button paints it: into a rectangle of a device with the given pixel ratio.
QImage Painted(const QIcon& icon, int side, qreal ratio, QIcon::Mode mode = QIcon::Normal) {
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, side, side), Qt::AlignCenter, mode);
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

// The windows show these pictures from pixels drawn at build time, at their one size and at twice it; they must
// be the SVG drawings themselves, on plain and on dense screens.
TEST(Pictures, PreparedPicturesAreTheDrawingsAtTheirSizeAndTwiceIt) {
    const std::pair<const char*, int> shown[] = {
        {"window_icon", 16},   {"graphics", 48},
        {"movies", 48},        {"code", 48},
        {"templates", 48},     {"flash", 48},
        {"star", 24},          {"star", 32},
        {"info_light", 16},    {"info_dark", 24},
        {"power", 24},         {"share_facebook", 32},
        {"share_twitter", 32}, {"share_googleplus", 32},
        {"share_mail", 32},    {"magnifier", 16},
        {"eraser", 16},        {"maker_logo", 48},
    };
    for (const auto& [name, side] : shown) {
        SCOPED_TRACE(name);
        const QIcon icon = PreparedIcon(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull());
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side)));
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage drawing = PicturePixmap(QString::fromLatin1(name), QSize(side, side), ratio).toImage();
            const QImage painted = Painted(icon, side, ratio);
            ASSERT_EQ(painted.size(), drawing.size());
            EXPECT_TRUE(HasInk(painted));
            EXPECT_LE(LargestDifference(painted, drawing), 2) << "ratio " << ratio;
            const QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
            EXPECT_EQ(pixmap.size(), QSize(side, side) * ratio);
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            EXPECT_LE(LargestDifference(pixmap.toImage(), drawing), 2) << "pixmap at ratio " << ratio;
        }
    }
}

// Sizes that were not drawn are scaled from a drawing; a disabled picture is grey; other names give nothing.
TEST(Pictures, PreparedPicturesAtOtherSizesAndStates) {
    const QIcon star = PreparedIcon(u"star");
    for (const int side : {8, 20, 40, 100}) {
        const QPixmap pixmap = star.pixmap(QSize(side, side));
        EXPECT_EQ(pixmap.size(), QSize(side, side)) << side;
        EXPECT_TRUE(HasInk(pixmap.toImage())) << side;
    }
    // A rectangle that is not square shows the picture square and centred in it.
    QImage wide(QSize(48, 24), QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::transparent);
    {
        QPainter painter(&wide);
        star.paint(&painter, QRect(0, 0, 48, 24));
    }
    EXPECT_EQ(qAlpha(wide.pixel(2, 12)), 0);
    EXPECT_EQ(qAlpha(wide.pixel(45, 12)), 0);
    EXPECT_GT(qAlpha(wide.pixel(24, 12)), 0);

    const QImage disabled =
        Painted(PreparedIcon(u"share_facebook"), 32, 1.0, QIcon::Disabled).convertToFormat(QImage::Format_ARGB32);
    ASSERT_TRUE(HasInk(disabled));
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x) {
            const QRgb p = disabled.pixel(x, y);
            if (qAlpha(p) > 8) {
                EXPECT_LE(std::max({std::abs(qRed(p) - qGreen(p)), std::abs(qGreen(p) - qBlue(p))}), 2)
                    << "grey at " << x << "," << y;
            }
        }

    EXPECT_TRUE(PreparedIcon(u"program_icon").isNull()) << "shown by the desktop, not by the windows";
    EXPECT_TRUE(PreparedIcon(u"nonesuch").isNull());
}
