// Trovella: a numbered set of pictures of one size.
#include "widgets/bgra_image_list.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

qreal ScreenRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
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
    const qreal ratio = ScreenRatio();
    QIcon kept;
    const QPixmap atScreen = Fit(picture, ratio);
    kept.addPixmap(atScreen);
    if (ratio != 1.0)
        kept.addPixmap(Fit(picture, 1.0));
    m_icons.push_back(kept);
    m_pictures.push_back(atScreen);
    return Count() - 1;
}

QPixmap TBGRAImageList::Picture(int index) const {
    if (index < 0 || index >= Count())
        return {};
    return m_pictures[static_cast<std::size_t>(index)];
}

QIcon TBGRAImageList::Icon(int index) const {
    if (index < 0 || index >= Count())
        return {};
    return m_icons[static_cast<std::size_t>(index)];
}
