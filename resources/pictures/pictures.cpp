// Trovella: the program's pictures and the top lists' thumbnails, as icons and pixmaps.
#include "pictures.h"

#include "prepared_pictures.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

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

// A picture at the sizes it was drawn at build time. The drawing of the size asked for is shown straight from the
// program's read-only data; any other size is scaled from the nearest drawing that is not smaller.
class TPreparedPictureEngine final : public QIconEngine {
public:
    struct TDrawing {
        int Side;
        const std::uint32_t* Pixels;
    };

    explicit TPreparedPictureEngine(std::vector<TDrawing> drawings) : m_drawings(std::move(drawings)) {
        std::sort(m_drawings.begin(), m_drawings.end(),
                  [](const TDrawing& a, const TDrawing& b) { return a.Side < b.Side; });
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const int side = std::min(rect.width(), rect.height());
        const QImage image = Image(static_cast<int>(std::lround(side * scale)), mode);
        const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawImage(square, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks with the size in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QPixmap pixmap = QPixmap::fromImage(Image(std::min(size.width(), size.height()), mode));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const TDrawing& drawing : m_drawings)
            sizes.append(QSize(drawing.Side, drawing.Side));
        return sizes;
    }

    QIconEngine* clone() const override { return new TPreparedPictureEngine(m_drawings); }
    QString key() const override { return QStringLiteral("TrovellaPreparedPicture"); }
    bool isNull() override { return m_drawings.empty(); }

private:
    QImage Image(int side, QIcon::Mode mode) const {
        if (side <= 0 || m_drawings.empty())
            return {};
        const auto fits = std::find_if(m_drawings.begin(), m_drawings.end(),
                                       [side](const TDrawing& drawing) { return drawing.Side >= side; });
        const TDrawing& drawing = fits != m_drawings.end() ? *fits : m_drawings.back();
        // Wraps the data without copying it; the image stays read-only.
        QImage image(reinterpret_cast<const uchar*>(drawing.Pixels), drawing.Side, drawing.Side,
                     static_cast<qsizetype>(drawing.Side) * 4, QImage::Format_ARGB32_Premultiplied);
        if (drawing.Side != side)
            image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return mode == QIcon::Disabled ? DisabledPicture(std::move(image)) : image;
    }

    std::vector<TDrawing> m_drawings;
};

} // namespace

QImage DisabledPicture(QImage image) {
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

QStringList PictureNames() {
    return kPictureNames;
}

QString PicturePath(QStringView name) {
    return QStringLiteral(":/pictures/%1.svg").arg(BareName(name));
}

QIcon PreparedIcon(QStringView name) {
    std::vector<TPreparedPictureEngine::TDrawing> drawings;
    for (std::size_t i = 0; i < kPreparedPictureCount; ++i) {
        const TPreparedPicture& picture = kPreparedPictures[i];
        if (name == QLatin1String(picture.Name)) {
            drawings.push_back({picture.Side, picture.Pixels});
            drawings.push_back({2 * picture.Side, picture.DensePixels});
        }
    }
    if (drawings.empty())
        return {};
    return QIcon(new TPreparedPictureEngine(std::move(drawings)));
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
