// A list view of large icons whose pictures come from an exchangeable image list, by picture number.
#include "list_view.h"

#include "widgets/bgra_image_list.h"

namespace {
constexpr int ImageIndexRole = Qt::UserRole + 1;
// Room around each icon for its caption, which wraps under it.
constexpr int CellExtraWidth = 56;
constexpr int CellExtraHeight = 44;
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
