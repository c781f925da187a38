// Trovella: the main window.
#include "main_form.h"

#include <QApplication>

int TrovellaMain(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Trovella"));
    window.resize(800, 480);
    window.show();
    return app.exec();
}
