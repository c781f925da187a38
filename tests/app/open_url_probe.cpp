// Hands each address given on the command line to the desktop through the program's one way out.
#include <QGuiApplication>
#include <QTimer>

#include "platform/open_url.h"

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    for (int i = 1; i < argc; ++i)
        OpenURL(argv[i]);
    // The browser is started detached; nothing waits for it.
    QTimer::singleShot(0, &application, &QGuiApplication::quit);
    return QGuiApplication::exec();
}
