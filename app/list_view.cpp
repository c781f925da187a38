// A list view of large icons whose pictures come from an exchangeable image list, by picture number.
#include "list_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "widgets/bgra_image_list.h"
#include "widgets/focus_mark.h"

namespace {

constexpr int ImageIndexRole = Qt::UserRole + 1;

// A cell is at least as wide as a star's, and leaves room beside a wider picture.
constexpr int MinCellWidth = 88;
constexpr int PictureRoom = 20;
// Above the picture, between picture and caption, and below the caption's two lines.
constexpr int CellPadding = 4;
// Between a caption and the cell's sides, so that neighbouring captions never touch.
constexpr int CaptionInset = 3;
// Around the lines of a selected caption, inside its highlight.
constexpr int HighlightMargin = 1;
// Between the list's edges and the entries: room for the focus ring with a pixel of ground on either side, so that
// entries never scroll under it.
constexpr int RingMargin = 1 + FocusMarkWidth + 1;

const QChar Ellipsis(0x2026);

// The length of the longest start of `text`, followed by `tail`, that fits in `width`, and at least `least`: found by
// halving, since measuring a start one character longer at a time cost most of a list's first showing.
qsizetype LongestFit(const QString& text, const QString& tail, const QFontMetrics& metrics, int width,
                     qsizetype least) {
    qsizetype low = least;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle) + tail) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

QStringList TIconDelegate::CaptionLines(const QString& caption, const QFontMetrics& metrics, int width, bool whole) {
    QStringList lines;
    QString line;
    for (QString word : caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        // A word wider than the cell breaks inside itself, each piece as long as fits, at least one character.
        while (word.size() > 1 && metrics.horizontalAdvance(word) > width) {
            const qsizetype fits = LongestFit(word, QString(), metrics, width, 1);
            lines << word.left(fits);
            word.remove(0, fits);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    if (whole || lines.size() <= 2)
        return lines;
    // Folded: two lines, the second holding the rest of the caption up to where an ellipsis still fits after it.
    const QString rest = caption.mid(caption.indexOf(lines[1], lines[0].size()));
    const QString second = rest.left(LongestFit(rest, QString(Ellipsis), metrics, width, 0));
    return {lines[0], second.trimmed() + Ellipsis};
}

void TIconDelegate::SetCell(const QSize& cell, const QSize& picture) {
    m_cell = cell;
    m_picture = picture;
}

QRect TIconDelegate::CaptionArea(const QRect& cell) const {
    const int top = CellPadding + m_picture.height() + CellPadding;
    return {cell.left() + CaptionInset, cell.top() + top, cell.width() - 2 * CaptionInset, cell.height() - top};
}

QSize TIconDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return m_cell;
}

namespace {

void PaintLines(QPainter* painter, const QStringList& lines, QRect line, int lineHeight) {
    line.setHeight(lineHeight);
    for (const QString& text : lines) {
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
        line.translate(0, lineHeight);
    }
}

} // namespace

const TIconDelegate::TCaption& TIconDelegate::CaptionFor(const QString& caption, int width, const QFont& font,
                                                         const QPalette& palette, qreal ratio) const {
    const QColor ground = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    if (font != m_captionFont || ground.rgba() != m_captionGround || ink.rgba() != m_captionInk) {
        m_captions.clear();
        m_captionFont = font;
        m_captionGround = ground.rgba();
        m_captionInk = ink.rgba();
    }
    const TCaptionKey key{caption, width, ratio};
    auto found = m_captions.constFind(key);
    if (found != m_captions.constEnd())
        return *found;
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing();
    const QStringList folded = CaptionLines(caption, metrics, width, false);
    QPixmap picture(QSize(width, std::max<int>(1, static_cast<int>(folded.size())) * lineHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(ground);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ink);
    PaintLines(&painter, folded, QRect(0, 0, width, lineHeight), lineHeight);
    painter.end();
    return *m_captions.insert(key, {picture});
}

void TIconDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect& cell = option.rect;
    const QRect picture(cell.left() + (cell.width() - m_picture.width()) / 2, cell.top() + CellPadding,
                        m_picture.width(), m_picture.height());
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // Taken from the list when painted, so that a picture is only read and fitted once it shows.
    if (m_images)
        painter->drawPixmap(picture.topLeft(), m_images->Picture(index.data(ImageIndexRole).toInt(), ratio));
    // A selected entry's caption is painted by the view, above the cells.
    if (option.state.testFlag(QStyle::State_Selected))
        return;
    const QRect area = CaptionArea(cell);
    const TCaption& caption =
        CaptionFor(index.data(Qt::DisplayRole).toString(), area.width(), option.font, option.palette, ratio);
    painter->drawPixmap(area.topLeft(), caption.Folded);
    // The entry the arrow keys start from, while the list has the focus and this entry is not selected: a ring round
    // the outside of its lines, so it never runs through a letter.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        const QRect lines(area.topLeft(), caption.Folded.deviceIndependentSize().toSize());
        PaintFocusRingAround(*painter, lines, 0, FocusMarkWidth, FocusInk({option.palette.color(QPalette::Base)}));
    }
}

QRect TIconDelegate::PaintWholeCaption(QPainter* painter, const QRect& cell, const QString& caption, const QFont& font,
                                       const QPalette& palette) const {
    const QRect area = CaptionArea(cell);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing();
    const QStringList lines = CaptionLines(caption, metrics, area.width(), true);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int width = widest + 2 * HighlightMargin;
    const QRect highlight(area.left() + (area.width() - width) / 2, area.top() - HighlightMargin, width,
                          static_cast<int>(lines.size()) * lineHeight + 2 * HighlightMargin);
    painter->fillRect(highlight, palette.color(QPalette::Highlight));
    painter->setFont(font);
    painter->setPen(palette.color(QPalette::HighlightedText));
    PaintLines(painter, lines, area, lineHeight);
    return highlight;
}

TListView::TListView(QWidget* parent) : QListWidget(parent), m_delegate(new TIconDelegate(this)) {
    setItemDelegate(m_delegate);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The list paints its own ground, so the panel beneath it is not painted again at every repaint; the entries'
    // area paints its ground itself, only where it paints entries.
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setViewportMargins(RingMargin, RingMargin, RingMargin, RingMargin);
}

void TListView::SetLargeImages(TBGRAImageList* images) {
    m_largeImages = images;
    m_delegate->SetImages(images);
    if (images)
        setIconSize(QSize(images->Width(), images->Height()));
    UpdateCells();
    viewport()->update();
}

void TListView::UpdateCells() {
    if (!m_largeImages)
        return;
    // As many columns as whole cells fit, the width shared out among them. The list lays its cells out in the
    // width that is left beside a vertical scroll bar, whether one shows or not.
    const QSize picture(m_largeImages->Width(), m_largeImages->Height());
    const int available =
        maximumViewportSize().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int least = std::max(MinCellWidth, picture.width() + PictureRoom);
    const int columns = std::max(1, available / least);
    const int width = std::max(least, available / columns);
    const int height = CellPadding + picture.height() + CellPadding + 2 * fontMetrics().lineSpacing() + CellPadding;
    const QSize cell(width, height);
    if (cell == m_delegate->Cell() && gridSize() == cell)
        return;
    m_delegate->SetCell(cell, picture);
    setGridSize(cell);
}

void TListView::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    UpdateCells();
}

void TListView::paintEvent(QPaintEvent* event) {
    ++m_paintCount;
    {
        QPainter ground(viewport());
        for (const QRect& part : event->region())
            ground.fillRect(part, palette().brush(QPalette::Base));
    }
    QListWidget::paintEvent(event);
    QPainter painter(viewport());
    for (const QListWidgetItem* entry : selectedItems())
        m_delegate->PaintWholeCaption(&painter, visualItemRect(entry), entry->text(), font(), palette());
}

bool TListView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint: {
        // The focus ring lies in the margin round the entries, on the list itself.
        const bool handled = QListWidget::event(event);
        if (hasFocus()) {
            QPainter painter(this);
            PaintFocusRingAround(painter, viewport()->geometry(), 1, FocusMarkWidth,
                                 FocusInk({palette().color(QPalette::Base)}));
        }
        return handled;
    }
    case QEvent::ContextMenu:
        // From the keyboard, the menu is about the current entry, and there is none without one.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            if (QListWidgetItem* entry = currentItem(); entry && contextMenuPolicy() == Qt::CustomContextMenu) {
                m_menuFromKeyboard = true;
                emit customContextMenuRequested(visualItemRect(entry).center());
                m_menuFromKeyboard = false;
            }
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QListWidget::event(event);
}

void TListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The current entry opens even before the arrow keys have selected it.
        if (QListWidgetItem* entry = currentItem())
            OpenEntry(entry);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TListView::OpenEntry(QListWidgetItem* entry) {
    setCurrentItem(entry);
    entry->setSelected(true);
    emit openRequested();
}

void TListView::reset() {
    ++m_filling;
    QListWidget::reset();
}

void TListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListWidget::selectionChanged(selected, deselected);
    // A whole caption may reach below its cell.
    viewport()->update();
}

QListWidgetItem* TListView::AddItem(const QString& caption, int imageIndex) {
    auto* entry = new QListWidgetItem(this);
    entry->setText(caption);
    entry->setData(ImageIndexRole, imageIndex);
    entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return entry;
}

QListWidgetItem* TListView::AppendAndPaint(const QString& caption, int imageIndex) {
    QListWidgetItem* entry = AddItem(caption, imageIndex);
    if (!isVisible())
        return entry;
    const QSize area = viewport()->size();
    const int reach = verticalScrollBar()->maximum();
    // Laying out marks the whole entries' area for painting, but the entries before this one are painted already and
    // did not change: painting them again after every entry cost most of a long fill, and handing the whole area to
    // the window system again cost an X server as much again on a dense screen. The attribute itself, not
    // setUpdatesEnabled(), which marks the whole area again when it turns updates back on.
    const bool disabled = viewport()->testAttribute(Qt::WA_UpdatesDisabled);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled);
    doItemsLayout();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, disabled);
    // The first entry of a fill paints the whole area anew, since the entries it replaces are gone, and so does an
    // entry that makes a scroll bar come or go, which changes the area. Below the fold, an entry shows only in the
    // scroll bar, when it starts a row.
    const QRect cell = visualItemRect(entry);
    if (count() == 1 || viewport()->size() != area)
        viewport()->repaint();
    else if (cell.intersects(viewport()->rect()))
        viewport()->repaint(cell);
    else if (verticalScrollBar()->maximum() != reach)
        verticalScrollBar()->repaint();
    return entry;
}

int TListView::ImageIndex(const QListWidgetItem* item) {
    return item ? item->data(ImageIndexRole).toInt() : -1;
}
