// Start-up benchmark baseline: a bare Qt program with an 800 x 480 window holding a large-icon list of 7 entries,
// ended after its first painted frame.
#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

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
    const QIcon icon = window.style()->standardIcon(QStyle::SP_DirIcon);
    for (int i = 1; i <= 7; ++i) {
        list->addItem(new QListWidgetItem(icon, QStringLiteral("Entry %1").arg(i)));
    }
    layout->addWidget(list);
    window.show();
    new TFirstPaintWatch(&window);
    return QApplication::exec();
}
