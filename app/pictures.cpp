// The program's pictures and the top lists' thumbnails, drawn ahead by tools/pictures and compiled in.
#include "pictures.h"

#include "marketplaces.h"
#include "widgets/bgra_button.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <algorithm>

namespace {

// QResource lists a folder's entries only for its subclasses.
class TResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

} // namespace

QIcon Picture(QStringView name) {
    const QString folder = QStringLiteral(":/pictures/") + name.toString();
    QIcon icon;
    for (const QString& file : TResourceFolder(folder).children()) {
        // Pixels rather than PNG: decoding them at start-up cost about a tenth of a bare Qt window's first frame.
        const QResource pixels(folder + u'/' + file);
        const int side = QStringView(file).chopped(5).toInt();
        if (side <= 0 || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(side) * side * 4)
            continue;
        const QImage image(pixels.data(), side, side, side * 4, QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void ApplyPictures(QWidget* window) {
    const auto named = [](const QObject* widget) { return widget->property("picture").toString(); };
    if (const QString name = named(window); !name.isEmpty())
        window->setWindowIcon(Picture(name));
    for (TBGRAButton* button : window->findChildren<TBGRAButton*>())
        if (const QString name = named(button); !name.isEmpty())
            button->setIcon(Picture(name));
}

int ThumbnailCount(QStringView imageList) {
    const bool known = std::any_of(Marketplaces.begin(), Marketplaces.end(), [imageList](const TMarketplace& market) {
        return imageList == QLatin1String(market.ImageList.data(), static_cast<qsizetype>(market.ImageList.size()));
    });
    if (!known)
        return 0;
    static QHash<QString, int> counts;
    const QString name = imageList.toString();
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

QString ThumbnailPath(QStringView imageList, int index) {
    if (index < 0 || index >= ThumbnailCount(imageList))
        return {};
    return QStringLiteral(":/thumbnails/%1/%2.png").arg(imageList).arg(index);
}
