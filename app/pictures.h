// The program's pictures and the top lists' thumbnails, drawn ahead by tools/pictures and compiled in.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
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

// Resource paths of an image list's thumbnails, ":/thumbnails/<list>/<index>.indexed", each with its twice-as-large
// twin beside it ending in "@2x.indexed". The thumbnail at `index` belongs to the entry at the same position of the
// list's top list. Empty for a list that has none.
QStringList ThumbnailPaths(QStringView imageList);
