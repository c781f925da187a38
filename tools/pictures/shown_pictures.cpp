// Trovella picture maker: which pictures the windows show, and at which sides, read from the window definitions.
#include "shown_pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

// Walks each definition once as a stream of XML tags and keeps the widgets still open on a stack,
// since widgets nest. A widget's picture name and icon size gather in the top entry and are judged
// at its end tag, because the two properties may come in either order. The results of all
// definitions merge into one map, so a picture shown in several windows gets a single list of
// sides.
struct TWidget {
    QString name;
    QString picture;
    int width = 0;
    int height = 0;
};

bool ReadDefinition(const QString& path, QMap<QString, QList<int>>* shown, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QXmlStreamReader xml(&file);
    std::vector<TWidget> widgets;
    QStringList elements; // the open elements, outermost first
    QString property;     // the property of the innermost widget being read, if any
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString element = xml.name().toString();
            if (element == u"widget") {
                widgets.push_back({xml.attributes().value(QLatin1String("name")).toString(), {}});
            } else if (element == u"property" && !elements.isEmpty() && elements.back() == u"widget") {
                // Only a property directly under a widget counts; one belonging to a layout or
                // item in between leaves the widget's values alone.
                property = xml.attributes().value(QLatin1String("name")).toString();
            } else if (property == u"picture" && element == u"string") {
                widgets.back().picture = xml.readElementText();
                continue; // the reader is on the string's end tag already
            } else if (property == u"iconSize" && (element == u"width" || element == u"height")) {
                (element == u"width" ? widgets.back().width : widgets.back().height) = xml.readElementText().toInt();
                // The end tag is consumed here too, so pushing the element would unbalance the
                // stack. Text that is no number gives 0, which the widget's end tag refuses if
                // there is a picture.
                continue;
            }
            elements.append(element);
        } else if (xml.isEndElement()) {
            elements.removeLast();
            if (xml.name() == u"property") {
                property.clear();
            } else if (xml.name() == u"widget") {
                // A copy, because pop_back destroys the entry.
                const TWidget widget = widgets.back();
                widgets.pop_back();
                if (widget.picture.isEmpty())
                    continue;
                if (widget.width <= 0 || widget.width != widget.height) {
                    *error = QStringLiteral("%1: %2 shows the picture %3 without a square icon size")
                                 .arg(QFileInfo(path).fileName(), widget.name, widget.picture);
                    return false;
                }
                // Sides 32, 16 and 32 again leave {16, 32}.
                QList<int>& sides = (*shown)[widget.picture];
                if (!sides.contains(widget.width)) {
                    sides.append(widget.width);
                    std::sort(sides.begin(), sides.end());
                }
            }
        }
    }
    // Malformed XML also ends the loop, so this test tells it from a finished file; sides already
    // merged stay in the map.
    if (xml.hasError()) {
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
        return false;
    }
    return true;
}

} // namespace

bool ReadShownPictures(const QStringList& definitionFiles, QMap<QString, QList<int>>* shown, QString* error) {
    shown->clear();
    for (const QString& path : definitionFiles)
        if (!ReadDefinition(path, shown, error))
            return false;
    return true;
}
