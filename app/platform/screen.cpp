// The desktop: the width of all screens together, and the free area of the screen a window opens on, in logical
// pixels.
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

int VirtualScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().width() : 0;
}

QRect AvailableAreaAt(const QPoint& point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint PlaceWithin(const QRect& designed, const QRect& available) {
    if (available.isEmpty())
        return designed.topLeft();
    const auto axis = [](int at, int length, int start, int room) {
        return std::max(start, std::min(at, start + room - length));
    };
    return {axis(designed.left(), designed.width(), available.left(), available.width()),
            axis(designed.top(), designed.height(), available.top(), available.height())};
}
