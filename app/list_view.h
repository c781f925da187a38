// A list view of large icons whose pictures come from an exchangeable image list, by picture number.
#pragma once

#include <QHash>
#include <QListWidget>
#include <QPixmap>
#include <QStringList>
#include <QStyledItemDelegate>

class TBGRAImageList;

// Draws an entry as a desktop draws a large icon: the picture at the top of its cell, the caption centred under
// it. The caption wraps at blanks, and a word wider than the cell breaks inside itself; it shows at most two
// lines, the second ending in an ellipsis when more is left, except while the entry is selected, when it shows
// whole on a highlight and may reach below the cell. Each caption is laid out and drawn once per width and font.
class TIconDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The lines of a caption at a width: folded to at most two lines, or whole.
    static QStringList CaptionLines(const QString& caption, const QFontMetrics& metrics, int width, bool whole);

    // Every cell has this size; the picture is centred at its top.
    void SetCell(const QSize& cell, const QSize& picture);
    // Where the entries' pictures come from, by the picture number each entry holds.
    void SetImages(const TBGRAImageList* images) { m_images = images; }
    QSize Cell() const { return m_cell; }
    // Where the caption of an entry in this cell starts and how wide it may be.
    QRect CaptionArea(const QRect& cell) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The whole caption of a selected entry on its highlight; painted after all cells, so it lies above the
    // entries below. Returns the area it covers.
    QRect PaintWholeCaption(QPainter* painter, const QRect& cell, const QString& caption, const QFont& font,
                            const QPalette& palette) const;

private:
    struct TCaption {
        // The folded lines drawn on the list's ground: painting a cell copies them, where drawing the text
        // again cost most of a fill that repaints the list after each entry.
        QPixmap Folded;
    };
    const TCaption& CaptionFor(const QString& caption, int width, const QFont& font, const QPalette& palette,
                               qreal ratio) const;

    struct TCaptionKey {
        QString Text;
        int Width;
        qreal Ratio;
        bool operator==(const TCaptionKey&) const = default;
        friend size_t qHash(const TCaptionKey& key, size_t seed) {
            return qHashMulti(seed, key.Text, key.Width, key.Ratio);
        }
    };

    const TBGRAImageList* m_images = nullptr;
    QSize m_cell;
    QSize m_picture;
    // Captions laid out in one font and colours, by text, width and pixel ratio; the catalogs hold a few hundred,
    // so it is only emptied when the font or the colours change.
    mutable QHash<TCaptionKey, TCaption> m_captions;
    mutable QFont m_captionFont;
    mutable QRgb m_captionGround = 0;
    mutable QRgb m_captionInk = 0;
};

class TListView : public QListWidget {
    Q_OBJECT

public:
    explicit TListView(QWidget* parent = nullptr);

    // The pictures of the entries. Entries keep their picture numbers when the list changes.
    void SetLargeImages(TBGRAImageList* images);
    TBGRAImageList* LargeImages() const { return m_largeImages; }

    // Appends an entry with its caption and picture number.
    QListWidgetItem* AddItem(const QString& caption, int imageIndex);
    // Appends an entry, and when the list is on screen lays it out and paints what it changed at once, before
    // anything else happens: its cell, or below the fold the scroll bar when the entry starts a row. A list that is
    // not on screen yet is laid out once, when it shows.
    QListWidgetItem* AppendAndPaint(const QString& caption, int imageIndex);
    // How many times the entries' area has been painted.
    int PaintCount() const { return m_paintCount; }
    static int ImageIndex(const QListWidgetItem* item);

    TIconDelegate* IconDelegate() const { return m_delegate; }

    // Makes the entry the current and selected one, as a click does, and asks for it to be opened.
    void OpenEntry(QListWidgetItem* entry);
    // Whether the context menu being asked for comes from the keyboard rather than the mouse.
    bool MenuFromKeyboard() const { return m_menuFromKeyboard; }
    // Changes each time the entries are removed to make room for others.
    quint64 Filling() const { return m_filling; }

    void reset() override;

signals:
    // Return or Enter was pressed on the current entry, or assistive technology asked to open an entry; either way
    // the entry is selected by then.
    void openRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Selected captions show whole above the cells. While the list has the keyboard focus a ring runs round the
    // entries, in the margin that keeps them clear of it.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void UpdateCells();

    TBGRAImageList* m_largeImages = nullptr;
    TIconDelegate* m_delegate = nullptr;
    bool m_menuFromKeyboard = false;
    quint64 m_filling = 0;
    int m_paintCount = 0;
};
