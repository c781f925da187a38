// Trovella thumbnail maker: the titles of the top lists, read from the top-list catalog.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>

struct TopList {
    QString imageList;  // the image list that shows its pictures, such as "ThreeDOcean"
    QStringList titles; // entry titles in entry order, as the program shows them
};

// Reads the catalog with the program's reader and returns the top list of every marketplace, in the marketplace
// table's order. Returns false with a message when the catalog cannot be read or lacks a marketplace's top list.
bool ReadTopLists(std::string_view catalog, QList<TopList>* lists, QString* error);
