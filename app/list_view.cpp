// A list view of large icons whose pictures come from an exchangeable image list, by picture number.
#include "list_view.h"

#include <QKeyEvent>
#include <QPainter>

#include "widgets/bgra_image_list.h"

namespace {
constexpr int ImageIndexRole = Qt::UserRole + 1;
// Room around each icon for its caption, which wraps under it.
constexpr int CellExtraWidth = 56;
constexpr int CellExtraHeight = 44;
constexpr int FocusRingWidth = 2;
} // namespace

TListView::TListView(QWidget* parent) : QListWidget(parent) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TListView::SetLargeImages(TBGRAImageList* images) {
    m_largeImages = images;
    if (images) {
        const QSize size(images->Width(), images->Height());
        setIconSize(size);
        setGridSize(QSize(size.width() + CellExtraWidth, size.height() + CellExtraHeight));
    }
    for (int i = 0; i < count(); ++i)
        ApplyImage(item(i));
}

QListWidgetItem* TListView::AddItem(const QString& caption, int imageIndex) {
    auto* entry = new QListWidgetItem(this);
    entry->setText(caption);
    entry->setData(ImageIndexRole, imageIndex);
    entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    ApplyImage(entry);
    return entry;
}

int TListView::ImageIndex(const QListWidgetItem* item) {
    return item ? item->data(ImageIndexRole).toInt() : -1;
}

void TListView::ApplyImage(QListWidgetItem* item) const {
    const int index = ImageIndex(item);
    item->setIcon(m_largeImages && index >= 0 && index < m_largeImages->Count() ? m_largeImages->Icon(index) : QIcon());
}

void TListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TListView::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    const QRegion inside(area.adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth));
    for (const QRect& band : QRegion(area).subtracted(inside))
        painter.fillRect(band, palette().color(QPalette::Highlight));
}

void TListView::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void TListView::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

void TListView::scrollContentsBy(int dx, int dy) {
    QListWidget::scrollContentsBy(dx, dy);
    // Scrolling moves the pixels already drawn, ring included; draw it afresh where it belongs.
    if (hasFocus())
        viewport()->update();
}
