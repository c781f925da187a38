// Trovella: the program's pictures and the top lists' thumbnails, as icons and pixmaps.
#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>

#include <algorithm>
#include <mutex>

// The resource code sits in objects of its own that the build links straight into each executable, where it
// registers itself before main runs. Registering here as well keeps these functions working in a program linked
// some other way; registering the same data twice is harmless. Q_INIT_RESOURCE must stand outside any
// namespace.
static void RegisterPictureResources() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(thumbnails);
}

void InitPictures() {
    static std::once_flag once;
    std::call_once(once, RegisterPictureResources);
}

namespace {

// QResource lists a folder's entries only for its subclasses.
class TResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

const QStringList kPictureNames = {
    QStringLiteral("window_icon"),   QStringLiteral("program_icon"),
    QStringLiteral("graphics"),      QStringLiteral("movies"),
    QStringLiteral("code"),          QStringLiteral("templates"),
    QStringLiteral("flash"),         QStringLiteral("star"),
    QStringLiteral("info_light"),    QStringLiteral("info_dark"),
    QStringLiteral("power"),         QStringLiteral("share_facebook"),
    QStringLiteral("share_twitter"), QStringLiteral("share_googleplus"),
    QStringLiteral("share_mail"),    QStringLiteral("magnifier"),
    QStringLiteral("eraser"),        QStringLiteral("maker_logo"),
};

const QStringList kThumbnailLists = {
    QStringLiteral("Activeden"),  QStringLiteral("Audiojungle"),   QStringLiteral("Themeforest"),
    QStringLiteral("Videohive"),  QStringLiteral("Graphicsriver"), QStringLiteral("ThreeDOcean"),
    QStringLiteral("Codecanyon"), QStringLiteral("Photodune"),
};

QString BareName(QStringView name) {
    return (name.endsWith(u".svg") ? name.chopped(4) : name).toString();
}

// Renders an SVG into an image of exactly `pixels`, keeping its aspect ratio and centring it.
QImage RenderSvg(const QString& path, QSize pixels) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF drawn = renderer.defaultSize().scaled(pixels, Qt::KeepAspectRatio);
    QRectF target(QPointF((pixels.width() - drawn.width()) / 2, (pixels.height() - drawn.height()) / 2), drawn);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, target);
    return image;
}

// A disabled picture: grey, at half strength.
QImage Disabled(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return image;
}

QPixmap CachedRender(const QString& path, QSize pixels, bool disabled) {
    const QString key = QStringLiteral("trovella-picture:%1:%2x%3:%4")
                            .arg(path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(disabled ? 1 : 0);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image = RenderSvg(path, pixels);
    if (image.isNull())
        return {};
    pixmap = QPixmap::fromImage(disabled ? Disabled(std::move(image)) : std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Draws the SVG afresh for every size and scale it is asked for, so the icon stays sharp on any screen.
class SvgPictureEngine final : public QIconEngine {
public:
    explicit SvgPictureEngine(QString path) : m_path(std::move(path)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QPixmap pixmap = CachedRender(m_path, (QSizeF(size) * scale).toSize(), mode == QIcon::Disabled);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSvgRenderer(m_path).defaultSize()}; }

    QIconEngine* clone() const override { return new SvgPictureEngine(m_path); }
    QString key() const override { return QStringLiteral("TrovellaSvgPicture"); }
    bool isNull() override { return false; }

private:
    QString m_path;
};

} // namespace

QStringList PictureNames() {
    return kPictureNames;
}

QString PicturePath(QStringView name) {
    return QStringLiteral(":/pictures/%1.svg").arg(BareName(name));
}

QIcon PictureIcon(QStringView name) {
    InitPictures();
    if (!kPictureNames.contains(BareName(name)))
        return {};
    return QIcon(new SvgPictureEngine(PicturePath(name)));
}

QPixmap PicturePixmap(QStringView name, QSize size, qreal dpr) {
    InitPictures();
    if (!kPictureNames.contains(BareName(name)) || size.isEmpty() || !(dpr > 0))
        return {};
    QPixmap pixmap = CachedRender(PicturePath(name), (QSizeF(size) * dpr).toSize(), false);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QStringList ThumbnailLists() {
    return kThumbnailLists;
}

int ThumbnailCount(QStringView list) {
    InitPictures();
    static QHash<QString, int> counts;
    const QString name = list.toString();
    if (!kThumbnailLists.contains(name))
        return 0;
    auto found = counts.constFind(name);
    if (found != counts.constEnd())
        return *found;
    // The maker numbers each list's pictures from 0 without a gap, each with its "@2x" twin. Counting the names in
    // the resource tree reads none of the pictures' bytes, so a start-up that shows no thumbnail maps none of them.
    const QStringList files = TResourceFolder(QStringLiteral(":/thumbnails/") + name).children();
    const int count = static_cast<int>(
        std::count_if(files.begin(), files.end(), [](const QString& file) { return !file.contains(u'@'); }));
    counts.insert(name, count);
    return count;
}

QString ThumbnailPath(QStringView list, int index) {
    if (index < 0 || index >= ThumbnailCount(list))
        return {};
    return QStringLiteral(":/thumbnails/%1/%2.png").arg(list).arg(index);
}

QPixmap Thumbnail(QStringView list, int index, qreal dpr) {
    if (index < 0 || index >= ThumbnailCount(list))
        return {};
    const bool doubled = dpr > 1.0;
    QPixmap pixmap(QStringLiteral(":/thumbnails/%1/%2%3.png").arg(list).arg(index).arg(doubled ? "@2x" : ""));
    if (doubled && !pixmap.isNull())
        pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}
