// Starts the main window the way the program does and reports how it opened, for the screen-rule test.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "main_form.h"
#include "platform/screen.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TMainForm form;
    form.show();
    QTimer::singleShot(0, [&] {
        std::printf("virtual=%d maximised=%d fixed=%d width=%d place=%d,%d\n", VirtualScreenWidth(),
                    form.isMaximized() ? 1 : 0, form.minimumSize() == form.maximumSize() ? 1 : 0, form.width(),
                    form.x(), form.y());
        QApplication::quit();
    });
    return QApplication::exec();
}
