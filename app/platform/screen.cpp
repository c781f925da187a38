// The width of the desktop: all screens together, in logical pixels.
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

int VirtualScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().width() : 0;
}
