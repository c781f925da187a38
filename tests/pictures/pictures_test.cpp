// The windows' pictures and the top lists' thumbnails, as the program reaches them.
#include "info_box.h"
#include "main_form.h"
#include "marketplaces.h"
#include "pictures.h"
#include "widgets/bgra_image_list.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether any pixel shows at all.
bool HasInk(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
    return false;
}

QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(Pictures, HoldEachShownSizeAndTwiceIt) {
    QList<QSize> star = Picture(u"star").availableSizes();
    std::sort(star.begin(), star.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(star, QList<QSize>({QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));

    EXPECT_TRUE(Picture(u"nonesuch").isNull());
    EXPECT_TRUE(Picture(u"").isNull());
}

// A picture shown at its size takes its own drawing, on plain and on dense screens, never a scaled neighbour.
TEST(Pictures, ShownSizesUseTheirOwnDrawing) {
    const QIcon star = Picture(u"star");
    for (const auto& [side, ratio, drawn] :
         {std::tuple{24, 1.0, 24}, std::tuple{24, 2.0, 48}, std::tuple{32, 1.0, 32}, std::tuple{32, 2.0, 64}}) {
        SCOPED_TRACE(drawn);
        QFile file(QStringLiteral(":/pictures/star/%1.argb").arg(drawn));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_EQ(bytes.size(), drawn * drawn * 4);
        const QImage drawing(reinterpret_cast<const uchar*>(bytes.constData()), drawn, drawn, drawn * 4,
                             QImage::Format_ARGB32_Premultiplied);
        ASSERT_TRUE(HasInk(drawing));
        const QPixmap pixmap = star.pixmap(QSize(side, side), ratio);
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        EXPECT_EQ(Premultiplied(pixmap.toImage()), Premultiplied(drawing));
    }
}

// Every widget of both windows whose definition names a picture shows that picture's own drawing, as the maker drew
// it, at the side the definition gives as its icon size and at twice it: an icon size that drifted from the
// drawings, or pixels that went wrong on their way into the program, fail here.
TEST(Pictures, WindowsShowTheirPicturesAtTheirDefinitionsIconSizes) {
    TMainForm form;
    TInfoBox box(&form);
    box.show(); // the box makes its controls by the time it shows
    box.hide();
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&box)}) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        int named = 0;
        for (const QWidget* widget : widgets) {
            const QString name = widget->property("picture").toString();
            if (name.isEmpty())
                continue;
            ++named;
            SCOPED_TRACE(qPrintable(widget->objectName() + u' ' + name));
            const QSize size = widget->property("iconSize").toSize();
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            const QIcon shown = button ? button->icon() : widget == window ? widget->windowIcon() : Picture(name);
            for (const int ratio : {1, 2}) {
                const QString file = QStringLiteral(SOURCE_DIR "/resources/pictures/windows/%1/%2.png")
                                         .arg(name)
                                         .arg(size.width() * ratio);
                const QImage drawn(file);
                ASSERT_FALSE(drawn.isNull()) << "shown at " << size.width() << " but not drawn at that side";
                EXPECT_EQ(Premultiplied(shown.pixmap(size, ratio).toImage()), Premultiplied(drawn)) << ratio;
            }
        }
        EXPECT_GT(named, 0) << window->objectName().toStdString();
    }
}

// The windows bear the program's icon, the one its menu entry and the icon themes show, drawn at every side of the
// themes' up to 128; the about box has it from the main window.
TEST(Pictures, WindowsBearTheProgramIconAsDrawnForTheThemes) {
    TMainForm form;
    TInfoBox box(&form);
    const QIcon icon = form.windowIcon();
    QList<int> sides;
    for (const QSize size : icon.availableSizes())
        sides << size.width();
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, QList<int>({16, 22, 24, 32, 48, 64, 128}));
    for (const int side : sides) {
        SCOPED_TRACE(side);
        const QImage drawn(QStringLiteral(SOURCE_DIR "/resources/pictures/program_icon/%1.png").arg(side));
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(Premultiplied(icon.pixmap(QSize(side, side), 1.0).toImage()), Premultiplied(drawn));
        EXPECT_EQ(Premultiplied(box.windowIcon().pixmap(QSize(side, side), 1.0).toImage()), Premultiplied(drawn));
    }
}

TEST(Thumbnails, EachDecodesAtItsSizeAndTwiceIt) {
    for (const TMarketplace& market : Marketplaces) {
        const QString list = Latin1(market.ImageList);
        SCOPED_TRACE(qPrintable(list));
        const QStringList paths = ThumbnailPaths(list);
        const int count = static_cast<int>(paths.size());
        ASSERT_GT(count, 0);
        QList<QImage> images;
        for (int i = 0; i < count; ++i) {
            const QString& path = paths[i];
            ASSERT_EQ(path, QStringLiteral(":/thumbnails/%1/%2.indexed").arg(list).arg(i));
            const QImage image = ReadPictureFile(path);
            EXPECT_EQ(image.size(), QSize(ThumbnailSide, ThumbnailSide)) << i;
            EXPECT_TRUE(HasInk(image)) << i;
            EXPECT_EQ(ReadPictureFile(QString(path).replace(".indexed", "@2x.indexed")).size(),
                      QSize(2 * ThumbnailSide, 2 * ThumbnailSide))
                << i;
            images.append(image);
        }
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                EXPECT_NE(images[i], images[j]) << i << " and " << j << " look alike";
        // Every thumbnail of the list is among the paths: none lies beyond the last.
        EXPECT_FALSE(QFile::exists(QStringLiteral(":/thumbnails/%1/%2.indexed").arg(list).arg(count)));
    }
}

TEST(Thumbnails, OnlyTheMarketplacesImageListsHaveAny) {
    for (const char16_t* name : {u"Nowhere", u"activeden", u"", u"Activeden/0.indexed"}) {
        EXPECT_EQ(ThumbnailPaths(name), QStringList()) << QString::fromUtf16(name).toStdString();
    }
}

} // namespace
