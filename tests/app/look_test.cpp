// Both windows look as designed on any desktop: under a dark theme and another style, and at any desktop font size.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

#include "form_fixture.h"

namespace {

// The windows made afresh, as the program makes them.
struct TWindows {
    TWindows() { MakeWindows(form, infoBox); }
    std::unique_ptr<TMainForm> form;
    TInfoBox* infoBox = nullptr;
};

// What a user sees of both windows: the main window as it opens and on the top lists (where the list scrolls),
// and the about box.
struct TPictures {
    QImage Opened, TopLists, AboutBox;
};

TPictures Pictures() {
    TWindows windows;
    TPictures pictures;
    pictures.Opened = windows.form->grab().toImage();
    QTest::mouseClick(windows.form->MostPopularItems, Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(windows.form->MostPopularItems, &leave);
    EXPECT_TRUE(windows.form->ItemsView->verticalScrollBar()->isVisible()) << "the top list scrolls";
    pictures.TopLists = windows.form->grab().toImage();
    windows.infoBox->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(windows.infoBox));
    pictures.AboutBox = windows.infoBox->grab().toImage();
    windows.infoBox->hide();
    return pictures;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x)
            differing += left.pixel(x, y) != right.pixel(x, y);
    }
    return differing;
}

// A dark desktop palette as themes give it: light text on dark grounds in every role.
QPalette DarkPalette() {
    QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50),
                  QColor(0x20, 0x20, 0x20), QColor(0x2A, 0x2A, 0x2A), QColor(0xF0, 0xF0, 0xF0),
                  QColor(0xFF, 0xFF, 0xFF), QColor(0x24, 0x24, 0x24), QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
    dark.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    return dark;
}

// The desktop's theme for as long as it lives: a palette for the application and, as some themes give them,
// palettes of their own for edit boxes, item views and labels, and a style.
class TDesktopTheme {
public:
    TDesktopTheme(const QPalette& palette, const QString& style) {
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(palette);
        for (const char* kind : {"QLineEdit", "QAbstractItemView", "QPlainTextEdit", "QLabel"})
            QApplication::setPalette(palette, kind);
    }
    ~TDesktopTheme() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QPalette());
        for (const char* kind : {"QLineEdit", "QAbstractItemView", "QPlainTextEdit", "QLabel"})
            QApplication::setPalette(QApplication::palette(), kind);
    }
    TDesktopTheme(const TDesktopTheme&) = delete;
    TDesktopTheme& operator=(const TDesktopTheme&) = delete;
};

// Under a dark desktop theme, and under another style, no pixel of either window changes; what the system draws
// by design, the context menu and the message box, takes the desktop's palette and style.
TEST(DesktopThemes, ChangeNothingInsideTheWindows) {
    const TPictures designed = Pictures();
    ASSERT_FALSE(designed.Opened.isNull());
    for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        SCOPED_TRACE(style.toStdString());
        const TDesktopTheme theme(DarkPalette(), style);
        const TPictures themed = Pictures();
        EXPECT_EQ(DifferingPixels(themed.Opened, designed.Opened), 0);
        EXPECT_EQ(DifferingPixels(themed.TopLists, designed.TopLists), 0);
        EXPECT_EQ(DifferingPixels(themed.AboutBox, designed.AboutBox), 0);

        TWindows windows;
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trovella "), QStringLiteral("text"), QMessageBox::Ok,
                        windows.form.get());
        QMenu menu(windows.form->ItemsView);
        for (const QWidget* system : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&menu)}) {
            EXPECT_EQ(system->style(), QApplication::style());
            EXPECT_EQ(system->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
        }
    }
}

// At every desktop font size from 9 to 12 points the labels of both windows show their whole text, inside their
// window; only the about box's description has a fixed size, in a font of its own.
TEST(DesktopFonts, CutNoLabel) {
    const QFont desktop = QApplication::font();
    for (int points : {9, 10, 11, 12}) {
        SCOPED_TRACE(testing::Message() << points << " pt");
        QFont font = desktop;
        font.setPointSize(points);
        QApplication::setFont(font);
        TWindows windows;
        windows.infoBox->Build();
        for (const QWidget* window :
             {static_cast<QWidget*>(windows.form.get()), static_cast<QWidget*>(windows.infoBox)}) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (label->window() != window)
                    continue; // the about box's, seen from its owner
                SCOPED_TRACE(label->objectName().toStdString());
                const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000),
                                                                     Qt::AlignLeft | Qt::AlignTop, label->text());
                EXPECT_LE(text.width(), label->contentsRect().width());
                EXPECT_LE(text.height(), label->contentsRect().height());
                EXPECT_TRUE(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())));
            }
        }
    }
    QApplication::setFont(desktop);
}

} // namespace
