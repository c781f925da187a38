// Trovella picture maker: which pictures the windows show, and at which sides, read from the window definitions.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Every picture the window definitions name, with the sides at which they show it, smallest first. A widget shows
// a picture when its definition gives it a "picture" property (the drawing's name) and a square "iconSize" (the
// side it is shown at); a window's own picture is its icon. Returns false with a message when a definition cannot
// be read or names a picture without a square icon size.
bool ReadShownPictures(const QStringList& definitionFiles, QMap<QString, QList<int>>* shown, QString* error);
