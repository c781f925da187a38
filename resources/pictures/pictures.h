// Trovella: the program's pictures and the top lists' thumbnails, as icons and pixmaps.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

// Registers the pictures and thumbnails with the resource system. An executable that links trovella_pictures
// through CMake has them registered before main runs, so code that opens ":/pictures/<name>.svg" or
// ":/thumbnails/<List>/<n>.png" directly needs no call; the functions below call it themselves in any case.
// Calling it again is harmless.
void InitPictures();

// Names of the hand-drawn pictures, such as "star" or "program_icon".
QStringList PictureNames();

// Resource path of a picture's drawing: ":/pictures/<name>.svg". The name may carry the ".svg" ending or not.
// svg_pictures.h renders them at any size.
QString PicturePath(QStringView name);

// An icon of a picture the windows show at one fixed size, drawn when the program was built at that size and at
// twice it (for dense screens): "window_icon", "graphics", "movies", "code", "templates", "flash", "star" (24 and
// 32), "info_light", "info_dark", "power", the four "share_..." marks, "magnifier", "eraser" and "maker_logo".
// Showing it reads and decodes nothing. Other sizes are scaled from the nearest larger drawing. Null for any other
// name.
QIcon PreparedIcon(QStringView name);

// A disabled picture: grey, at half strength.
QImage DisabledPicture(QImage image);

// The eight thumbnail lists in top-list order: "Activeden", "Audiojungle", "Themeforest", "Videohive",
// "Graphicsriver", "ThreeDOcean", "Codecanyon", "Photodune".
QStringList ThumbnailLists();

// Side of a thumbnail in device-independent pixels.
inline constexpr int ThumbnailSide = 80;

// Number of thumbnails in a list; 0 for an unknown list.
int ThumbnailCount(QStringView list);

// Thumbnail `index` of a list, 80 × 80 at dpr 1; with a dpr above 1 the 160 × 160 picture with device pixel
// ratio 2. Null when the list or the index is unknown. The thumbnail at `index` belongs to the entry at the same
// position of the list's top list.
QPixmap Thumbnail(QStringView list, int index, qreal dpr = 1.0);

// Resource path of the same thumbnail, ":/thumbnails/<list>/<index>.png", for loading it later; its 160 × 160
// twin beside it ends in "@2x.png". Empty when the list or the index is unknown.
QString ThumbnailPath(QStringView list, int index);
