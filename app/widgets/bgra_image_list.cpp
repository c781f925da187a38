// Trovella: a numbered set of pictures of one size.
#include "widgets/bgra_image_list.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

qreal ScreenRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// A picture file and, for a dense screen, its "@2x" twin where there is one, each read in the format its name
// says: left to guess, the toolkit asks every image plugin whether it knows the bytes, which cost a quarter of
// reading the first top list's thumbnails.
QIcon ReadFile(const QString& fileName, qreal ratio) {
    QIcon picture;
    const auto add = [&picture](const QString& path) {
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            picture.addPixmap(QPixmap::fromImage(image));
    };
    add(fileName);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString twin = fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
    if (ratio > 1 && dot > 0 && QFile::exists(twin))
        add(twin);
    return picture;
}

} // namespace

TBGRAImageList::TBGRAImageList(QString name, QSize size) : m_name(std::move(name)), m_size(size) {}

QPixmap TBGRAImageList::Fit(const QIcon& source, qreal ratio) const {
    const QSize device(static_cast<int>(std::lround(m_size.width() * ratio)),
                       static_cast<int>(std::lround(m_size.height() * ratio)));
    QPixmap canvas(device);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);

    // Ask for the exact size first, so that drawn (scalable) pictures come out sharp; scale what comes back.
    QPixmap best = source.pixmap(m_size, ratio);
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
    m_entries.push_back({picture, {}, {}, {}});
    return Count() - 1;
}

int TBGRAImageList::AddFile(const QString& fileName) {
    m_entries.push_back({{}, fileName, {}, {}});
    return Count() - 1;
}

const TBGRAImageList::TEntry* TBGRAImageList::Fitted(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    TEntry& entry = m_entries[static_cast<std::size_t>(index)];
    if (entry.AtScreen.isNull()) {
        const qreal ratio = ScreenRatio();
        if (entry.Source.isNull() && !entry.FileName.isEmpty())
            entry.Source = ReadFile(entry.FileName, ratio);
        entry.AtScreen = Fit(entry.Source, ratio);
        entry.Fitted.addPixmap(entry.AtScreen);
        if (ratio != 1.0)
            entry.Fitted.addPixmap(Fit(entry.Source, 1.0));
    }
    return &entry;
}

QPixmap TBGRAImageList::Picture(int index) const {
    const TEntry* entry = Fitted(index);
    return entry ? entry->AtScreen : QPixmap();
}

QIcon TBGRAImageList::Icon(int index) const {
    const TEntry* entry = Fitted(index);
    return entry ? entry->Fitted : QIcon();
}
