// Trovella: a numbered set of pictures of one size.
#include "widgets/bgra_image_list.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The file of a picture that serves a pixel ratio: its "@2x" twin, where there is one, for a ratio nearer 2 than 1.
QString FileFor(const QString& fileName, qreal ratio) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (ratio <= 1.5 || dot <= 0)
        return fileName;
    const QString twin = fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
    return QFile::exists(twin) ? twin : fileName;
}

// A picture in 256 colours: its width and height, the colours as premultiplied ARGB words, then each pixel's colour
// number, row after row; the words in the byte order of the machine that built the program. Read straight into the
// toolkit's own pixel format: a palette PNG file cost twice as much, its reader inflating row by row, checking each
// pixel's number and handing over an image to be converted again.
QImage ReadIndexed(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    quint32 size[2] = {};
    QRgb colours[256] = {};
    constexpr qsizetype Head = sizeof size + sizeof colours;
    if (bytes.size() < Head)
        return {};
    std::memcpy(size, bytes.constData(), sizeof size);
    std::memcpy(colours, bytes.constData() + sizeof size, sizeof colours);
    constexpr quint32 Widest = 1 << 14;
    if (size[0] == 0 || size[1] == 0 || size[0] > Widest || size[1] > Widest ||
        bytes.size() - Head != qsizetype(size[0]) * size[1])
        return {};
    const int width = static_cast<int>(size[0]);
    const int height = static_cast<int>(size[1]);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const auto* number = reinterpret_cast<const uchar*>(bytes.constData()) + Head;
    for (int y = 0; y < height; ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            pixel[x] = colours[*number++];
    }
    return image;
}

} // namespace

// Each read in the format its name says: left to guess, the toolkit asks every image plugin whether it knows the
// bytes, which cost a quarter of reading the first top list's thumbnails.
QImage ReadPictureFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix == QLatin1String("indexed"))
        return ReadIndexed(fileName);
    QImageReader reader(fileName, suffix.toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

TBGRAImageList::TBGRAImageList(QString name, QSize size) : m_name(std::move(name)), m_size(size) {}

QPixmap TBGRAImageList::Fit(QPixmap best, qreal ratio) const {
    const QSize device(static_cast<int>(std::lround(m_size.width() * ratio)),
                       static_cast<int>(std::lround(m_size.height() * ratio)));
    // A picture of the very size needs no canvas: drawn on clear pixels, it would come out as it is.
    if (best.size() == device) {
        best.setDevicePixelRatio(ratio);
        return best;
    }
    QPixmap canvas(device);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    if (best.isNull())
        return canvas;
    const QSize fitted = best.size().scaled(device, Qt::KeepAspectRatio);
    if (fitted != best.size())
        best = best.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    best.setDevicePixelRatio(ratio);
    QPainter painter(&canvas);
    painter.drawPixmap(
        QPointF((device.width() - fitted.width()) / (2 * ratio), (device.height() - fitted.height()) / (2 * ratio)),
        best);
    painter.end();
    return canvas;
}

int TBGRAImageList::Add(const QPixmap& picture) {
    return Add(QIcon(picture));
}

int TBGRAImageList::Add(const QIcon& picture) {
    m_entries.push_back({picture, {}, {}});
    return Count() - 1;
}

int TBGRAImageList::AddFile(const QString& fileName) {
    m_entries.push_back({{}, fileName, {}});
    return Count() - 1;
}

QPixmap TBGRAImageList::Picture(int index, qreal ratio) const {
    if (index < 0 || index >= Count())
        return {};
    TEntry& entry = m_entries[static_cast<std::size_t>(index)];
    for (const QPixmap& fitted : entry.Fitted)
        if (fitted.devicePixelRatio() == ratio)
            return fitted;
    // Ask an icon for the exact size, so that drawn (scalable) pictures come out sharp; Fit scales what comes back.
    QPixmap best = entry.FileName.isEmpty() ? entry.Source.pixmap(m_size, ratio)
                                            : QPixmap::fromImage(ReadPictureFile(FileFor(entry.FileName, ratio)));
    entry.Fitted.push_back(Fit(std::move(best), ratio));
    return entry.Fitted.back();
}

QPixmap TBGRAImageList::Picture(int index) const {
    return Picture(index, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}
