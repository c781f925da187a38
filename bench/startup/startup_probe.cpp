// Start-up benchmark entry: the program's own start-up, ended after the main window's first painted frame.
#include <QApplication>

#include "first_paint.h"
#include "main_form.h"
#include "program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("net.marlowdene.Trovella"));
    CreateForms();
    new TFirstPaintWatch(MainForm);
    return QApplication::exec();
}
