// Trovella: the program entry.
#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The desktop matches the running program to its menu entry and icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.marlowdene.Trovella"));
    CreateForms();
    return QApplication::exec();
}
