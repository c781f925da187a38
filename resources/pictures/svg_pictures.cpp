// Trovella: the program's pictures rendered from their SVG drawings at any size.
#include "svg_pictures.h"

#include "pictures.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <utility>

namespace {

// The drawing's resource path, or nothing for a name that has no drawing.
QString DrawingPath(QStringView name) {
    InitPictures();
    const QString path = PicturePath(name);
    return QFile::exists(path) ? path : QString();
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
    pixmap = QPixmap::fromImage(disabled ? DisabledPicture(std::move(image)) : std::move(image));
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

    // QIcon asks with the size in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QPixmap pixmap = CachedRender(m_path, size, mode == QIcon::Disabled);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap((QSizeF(rect.size()) * scale).toSize(), mode, state, scale));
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

QIcon PictureIcon(QStringView name) {
    const QString path = DrawingPath(name);
    if (path.isEmpty())
        return {};
    return QIcon(new SvgPictureEngine(path));
}

QPixmap PicturePixmap(QStringView name, QSize size, qreal dpr) {
    const QString path = DrawingPath(name);
    if (path.isEmpty() || size.isEmpty() || !(dpr > 0))
        return {};
    QPixmap pixmap = CachedRender(path, (QSizeF(size) * dpr).toSize(), false);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}
