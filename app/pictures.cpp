// The program's pictures and the top lists' thumbnails, drawn ahead by tools/pictures and compiled in.
#include "pictures.h"

#include "widgets/bgra_button.h"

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
        // Pixels, not PNG: decoding PNG here loads the image plugins, 0.04 to 0.15 of a bare window's first frame. And
        // in the toolkit's own format, which a pixmap takes as they lie: converting them all cost 0.5 MiB and 1.5
        // million instructions before the first frame.
        const QResource pixels(folder + u'/' + file);
        const int side = QStringView(file).chopped(5).toInt();
        if (side <= 0 || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(side) * side * 4)
            continue;
        const QImage image(pixels.data(), side, side, side * 4, QImage::Format_ARGB32_Premultiplied);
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

// The maker numbers each list's pictures from 0 without a gap, each with its "@2x" twin. The names in the resource
// tree give the count without reading the pictures' bytes (opening one picture's resource would map them), so a
// start-up that shows no thumbnail maps none of them.
QStringList ThumbnailPaths(QStringView imageList) {
    QStringList paths;
    if (imageList.isEmpty())
        return paths;
    const QString folder = QStringLiteral(":/thumbnails/") + imageList.toString();
    const QStringList files = TResourceFolder(folder).children();
    const auto count = std::count_if(files.begin(), files.end(), [](const QString& file) {
        return file.endsWith(QLatin1String(".indexed")) && !file.contains(u'@');
    });
    for (qsizetype i = 0; i < count; ++i)
        paths.append(QStringLiteral("%1/%2.indexed").arg(folder).arg(i));
    return paths;
}
