// The entry list lays captions out as a desktop lays out large icons.
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "list_view.h"
#include "widgets/bgra_image_list.h"
#include "widgets/fonts.h"

namespace {

const QChar Ellipsis(0x2026);

QString WithoutBlanks(QString text) {
    return text.remove(u' ').remove(Ellipsis);
}

// Captions of the catalogs that a cell of the list cannot hold on one line.
TEST(CaptionLines, WrapAtBlanksBreakLongWordsFoldToTwoLines) {
    const QFontMetrics metrics(TahomaFont(13, true));
    struct TCase {
        const char* Caption;
        int Width;
        int WholeLines; // at least
    };
    const TCase cases[] = {
        {"ExpressionEngine", 82, 2},                   // one word wider than the cell
        {"Entertainment Miscellaneous", 82, 3},        // two words, each wider than the cell
        {"Communication Tools", 82, 2},                // a long word and a short one
        {"Membership or Authentication Tools", 82, 4}, // four lines whole
        {"E-newsletters", 96, 1},                      // fits: a hyphen is no place to break
        {"Blog - Magazine", 82, 2},
        {"Cave Run 3D Unity Game Starter Kit", 96, 3},
    };
    for (const TCase& c : cases) {
        const QString caption = QString::fromLatin1(c.Caption);
        SCOPED_TRACE(c.Caption);
        const QStringList whole = TIconDelegate::CaptionLines(caption, metrics, c.Width, true);
        const QStringList folded = TIconDelegate::CaptionLines(caption, metrics, c.Width, false);
        EXPECT_GE(whole.size(), c.WholeLines) << whole.join(u'|').toStdString();
        // Nothing is lost, nothing is wider than the cell, no line starts or ends with a blank.
        EXPECT_EQ(WithoutBlanks(whole.join(QString())), WithoutBlanks(caption));
        for (const QStringList& lines : {whole, folded}) {
            for (const QString& line : lines) {
                EXPECT_LE(metrics.horizontalAdvance(line), c.Width) << line.toStdString();
                EXPECT_FALSE(line.isEmpty());
                EXPECT_EQ(line, line.trimmed());
            }
        }
        // A line that ends inside a word holds as much of it as fits.
        qsizetype at = 0;
        for (const QString& line : whole) {
            at = caption.indexOf(line, at) + line.size();
            if (at < caption.size() && caption[at] != u' ') {
                EXPECT_GT(metrics.horizontalAdvance(line + caption[at]), c.Width) << line.toStdString();
            }
        }
        // Not selected: at most two lines, the second ending in an ellipsis when more is left.
        if (whole.size() <= 2) {
            EXPECT_EQ(folded, whole);
        } else {
            ASSERT_EQ(folded.size(), 2);
            EXPECT_EQ(folded[0], whole[0]);
            EXPECT_TRUE(folded[1].endsWith(Ellipsis)) << folded[1].toStdString();
            const QString rest = caption.mid(caption.indexOf(whole[1], whole[0].size()));
            EXPECT_TRUE(rest.startsWith(folded[1].chopped(1))) << folded[1].toStdString();
            EXPECT_GT(folded[1].size(), 1); // more than the ellipsis
        }
    }
    EXPECT_TRUE(TIconDelegate::CaptionLines(QString(), metrics, 82, false).isEmpty());
    EXPECT_EQ(TIconDelegate::CaptionLines(QStringLiteral("E-newsletters"), metrics, 96, true),
              QStringList{QStringLiteral("E-newsletters")});
}

// Whether any pixel of the area is lit like the captions' white text.
bool InkIn(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qRed(image.pixel(x, y)) > 0xB0)
                return true;
    return false;
}

// Whether any pixel of the area has exactly this colour.
bool ColourIn(const QImage& image, const QRect& area, const QColor& colour) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The smallest rectangle round the pixels of this colour in the area.
QRect ColourBounds(const QImage& image, const QRect& area, const QColor& colour) {
    QRect bounds;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A list of the entry list's size, font and colours, showing the one picture of `pictures`.
void Dress(TListView& view, TBGRAImageList& pictures, const QColor& highlight) {
    view.setFont(TahomaFont(13, true));
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, QColor(0x64, 0x64, 0x64));
    palette.setColor(QPalette::Window, QColor(0x64, 0x64, 0x64));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    view.setPalette(palette);
    view.SetLargeImages(&pictures);
    view.resize(525, 271);
}

// Painted in a real list, and measured from the pixels alone: each picture sits centred at the top of its cell,
// the caption below it, clear of the cell's sides (so that neighbours' captions never touch) and folded to two
// lines while not selected; once selected, it shows whole on a highlight, reaching below the cell.
TEST(ListView, CaptionsStayInTheirCellsAndShowWholeWhenSelected) {
    const QColor green(0, 0xFF, 0);
    const QColor highlight(0, 0, 0xC0);
    TBGRAImageList pictures(QStringLiteral("green"), QSize(32, 32));
    QPixmap square(32, 32);
    square.fill(green);
    pictures.Add(square);

    TListView view;
    Dress(view, pictures, highlight);
    const QStringList captions{QStringLiteral("Membership or Authentication Tools"), QStringLiteral("Entertainment"),
                               QStringLiteral("Miscellaneous"), QStringLiteral("ExpressionEngine"),
                               QStringLiteral("Communication Tools")};
    for (const QString& caption : captions)
        view.AddItem(caption, 0);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Only the captions here: the focus marks, white as they are, are tested with the window.
    view.clearFocus();

    const int twoLines = 2 * QFontMetrics(view.font()).lineSpacing();
    // Every cell of the row is filled: as many columns as whole cells fit in the list's width.
    const QRect first = view.visualItemRect(view.item(0));
    EXPECT_EQ(view.visualItemRect(view.item(4)).top(), first.top());
    EXPECT_GT(view.visualItemRect(view.item(4)).right() + first.width(), view.viewport()->width());

    // The captions keep this far from their cell's sides and start no further below their picture.
    constexpr int Side = 3;
    constexpr int Gap = 4;
    QImage image = view.viewport()->grab().toImage();
    for (int i = 0; i < view.count(); ++i) {
        SCOPED_TRACE(captions[i].toStdString());
        const QRect cell = view.visualItemRect(view.item(i));
        const QRect picture = ColourBounds(image, cell, green);
        ASSERT_EQ(picture.size(), QSize(32, 32));
        EXPECT_LE(std::abs(picture.center().x() - cell.center().x()), 1);
        const int below = picture.bottom() + 1;
        EXPECT_FALSE(InkIn(image, QRect(cell.left(), cell.top(), cell.width(), below - cell.top())));
        EXPECT_TRUE(InkIn(image, QRect(cell.left(), below, cell.width(), Gap + twoLines)));
        EXPECT_FALSE(InkIn(image, QRect(cell.left(), cell.top(), Side, cell.height())));
        EXPECT_FALSE(InkIn(image, QRect(cell.right() - Side + 1, cell.top(), Side, cell.height())));
        EXPECT_FALSE(InkIn(image, QRect(cell.left(), below + Gap + twoLines, cell.width(), 2 * twoLines)));
    }

    // Selected, the four-line caption shows whole on its highlight, over what lies below its cell.
    const int below = ColourBounds(image, first, green).bottom() + 1;
    const QRect moreLines(first.left(), below + Gap + twoLines, first.width(), twoLines);
    view.item(0)->setSelected(true);
    image = view.viewport()->grab().toImage();
    EXPECT_TRUE(InkIn(image, moreLines));
    EXPECT_TRUE(ColourIn(image, QRect(first.left(), below, first.width(), Gap + 1), highlight));
    EXPECT_FALSE(ColourIn(image, QRect(first.left(), first.top(), first.width(), below - first.top()), highlight));
    view.item(0)->setSelected(false);
    image = view.viewport()->grab().toImage();
    EXPECT_FALSE(InkIn(image, moreLines));
    EXPECT_FALSE(ColourIn(image, first, highlight));
}

// Each entry shows the picture of the list given last whose number it holds, none where that list has no such
// picture; giving the list another one shows that one's pictures at once.
TEST(ListView, ShowsThePictureOfEachEntrysNumberFromTheListGiven) {
    const auto listOf = [](std::initializer_list<QColor> colours) {
        auto list = std::make_unique<TBGRAImageList>(QStringLiteral("solid"), QSize(32, 32));
        for (const QColor& colour : colours) {
            QPixmap square(32, 32);
            square.fill(colour);
            list->Add(square);
        }
        return list;
    };
    const QColor green(0, 0xFF, 0), red(0xFF, 0, 0), blue(0, 0, 0xFF);
    const auto one = listOf({green});
    const auto two = listOf({red, blue});
    TListView view;
    Dress(view, *one, QColor(0, 0, 0xC0));
    view.AddItem(QStringLiteral("First"), 0);
    view.AddItem(QStringLiteral("Second"), 1);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QRect cells[] = {view.visualItemRect(view.item(0)), view.visualItemRect(view.item(1))};

    QImage image = view.viewport()->grab().toImage();
    EXPECT_EQ(ColourBounds(image, cells[0], green).size(), QSize(32, 32));
    for (const QColor& colour : {green, red, blue})
        EXPECT_FALSE(ColourIn(image, cells[1], colour));

    view.SetLargeImages(two.get());
    QCoreApplication::processEvents();
    const QRect area(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
    image = view.screen()->grabWindow(view.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    EXPECT_EQ(ColourBounds(image, cells[0], red).size(), QSize(32, 32));
    EXPECT_EQ(ColourBounds(image, cells[1], blue).size(), QSize(32, 32));
    EXPECT_FALSE(ColourIn(image, cells[0], green));
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        m_count += event->type() == QEvent::Paint;
        return false;
    }

private:
    int m_count = 0;
};

// What the window shows of a widget, as the window system holds it.
QImage Held(const QWidget& widget) {
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A list on screen grows entry by entry: each appended entry that shows is painted at once, with one paint, before
// the next comes; the entries before it are not painted again. Below the fold an entry shows only in the scroll bar,
// which is painted at once when the entry starts a row. What the window holds after the last entry is the whole list
// as a full painting shows it, scroll bar come and all.
TEST(ListView, PaintsEachAppendedEntryAtOnceAndOnce) {
    TBGRAImageList pictures(QStringLiteral("square"), QSize(32, 32));
    QPixmap square(32, 32);
    square.fill(QColor(0xE0, 0xB0, 0x30));
    pictures.Add(square);
    TListView view;
    Dress(view, pictures, QColor(0, 0, 0xC0));
    view.AddItem(QStringLiteral("An entry of the list before"), 0);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.clearFocus();
    QCoreApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    const TPaintCounter barPaints(bar);

    // Long enough for the scroll bar to come and for two rows below the fold, then short enough for it to go.
    for (const int entries : {27, 3}) {
        SCOPED_TRACE(entries);
        view.clear();
        int below = 0;
        for (int i = 0; i < entries; ++i) {
            SCOPED_TRACE(i + 1);
            const int painted = view.PaintCount();
            const int barPainted = barPaints.Count();
            const int reach = bar->maximum();
            const QListWidgetItem* entry = view.AppendAndPaint(QStringLiteral("Entry number %1").arg(i + 1), 0);
            const bool shows = view.visualItemRect(entry).intersects(view.viewport()->rect());
            EXPECT_EQ(view.PaintCount(), painted + (shows ? 1 : 0));
            if (shows)
                continue;
            ++below;
            EXPECT_EQ(barPaints.Count() > barPainted, bar->maximum() != reach);
            EXPECT_EQ(Held(*bar), bar->grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
        EXPECT_EQ(below > 0, entries == 27);
        EXPECT_EQ(Held(*view.viewport()), view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->isVisible(), entries == 27);
    }
}

} // namespace
