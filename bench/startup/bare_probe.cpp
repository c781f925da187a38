// Start-up benchmark baseline: a bare Qt program with an 800 x 480 window holding a large-icon list of 7 entries,
// ended after its first painted frame. It does only what such a window must: its icon is a plain square made in
// memory, since a style's standard icon would send it looking through the desktop's icon theme, which under X11
// costs more than the window itself.
//
// Each `--font F` (F as QFont::toString() writes it) adds a line of text in that font below the list: the bare
// window that shows the same fonts as the program's first frame.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(800, 480);
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(32, 32));
    QPixmap square(32, 32);
    square.fill(QColor(0xE0, 0xB0, 0x30));
    const QIcon icon(square);
    for (int i = 1; i <= 7; ++i) {
        list->addItem(new QListWidgetItem(icon, QStringLiteral("Entry %1").arg(i)));
    }
    layout->addWidget(list);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--font") != 0)
            continue;
        QFont font;
        font.fromString(QString::fromUtf8(argv[++i]));
        auto* line = new QLabel(QStringLiteral("Graphics, Movies & Flash Top 3D"));
        line->setFont(font);
        layout->addWidget(line);
    }
    window.show();
    new TFirstPaintWatch(&window);
    return QApplication::exec();
}
