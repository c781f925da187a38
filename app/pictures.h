// The program's pictures and the top lists' thumbnails, drawn ahead by tools/pictures and compiled in.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringView>

class QWidget;

// A picture the windows show, such as "star": its drawings at each size it is shown and at twice that size, for
// dense screens, shown straight from the program's data. Null for a name that has none.
QIcon Picture(QStringView name);

// Gives a window and each of its styled buttons the picture its window definition names in the property "picture" (the
// window's as its icon). The definition gives the side it is shown at as the widget's "iconSize"; the picture maker
// reads both from the definitions and draws each picture at the sides it is shown.
void ApplyPictures(QWidget* window);

// Side of a thumbnail in device-independent pixels.
inline constexpr int ThumbnailSide = 80;

// Number of thumbnails of an image list; 0 for a list that has none.
int ThumbnailCount(QStringView imageList);

// Resource path of thumbnail `index` of an image list, ":/thumbnails/<list>/<index>.png", with its twice-as-large
// twin beside it ending in "@2x.png". The thumbnail at `index` belongs to the entry at the same position of the
// list's top list. Empty when the list or the index is unknown.
QString ThumbnailPath(QStringView imageList, int index);
