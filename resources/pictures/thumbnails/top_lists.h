// Trovella thumbnail maker: the titles of the top lists, read from the top-list catalog.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct TopList {
    QString element;    // the list's element name in the catalog, such as "3DModels"
    QString imageList;  // the image list that shows its pictures, such as "ThreeDOcean"
    QStringList titles; // entry titles in entry order, references replaced
};

// The image list that belongs to a top list's element name (letter case ignored), or an empty string.
QString ImageListFor(QStringView element);

// Replaces the character references &amp; &apos; &quot; &lt; &gt; by their characters; leaves others as they are.
QString DecodeReferences(QByteArrayView text);

// Reads the catalog's lists, one line per element as the catalog is laid out: a list's start tag alone on its
// line, then one line per entry holding its start tag, title and end tag. Returns false with a message on a list
// the program has no image list for, an entry outside a list, or a line it cannot read.
bool ReadTopLists(const QByteArray& text, QList<TopList>* lists, QString* error);
