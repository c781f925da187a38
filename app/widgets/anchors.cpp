// Trovella: controls that keep their designed distances to the edges of their parent as it resizes.
#include "anchors.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// Where a control lies along one axis of a parent now `parent` long, designed `designedParent` long.
void Place(int& start, int& length, int designedStart, int designedLength, int designedParent, int parent,
           bool nearEdge, bool farEdge) {
    const int farDistance = designedParent - designedStart - designedLength;
    if (nearEdge && farEdge) {
        start = designedStart;
        length = std::max(0, parent - farDistance - designedStart);
    } else if (farEdge) {
        start = parent - (designedParent - designedStart);
    } else {
        start = designedStart;
    }
}

} // namespace

void TAnchors::Capture(const QWidget* window) {
    m_anchored.clear();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QVariant anchors = control->property("anchors");
        if (!anchors.isValid())
            continue;
        const QStringList edges = anchors.toString().split(u' ', Qt::SkipEmptyParts);
        m_anchored.append({control, control->geometry(), control->parentWidget()->size(),
                           edges.contains(QLatin1String("left")), edges.contains(QLatin1String("top")),
                           edges.contains(QLatin1String("right")), edges.contains(QLatin1String("bottom"))});
    }
}

void TAnchors::Apply() const {
    for (const TAnchored& a : m_anchored) {
        const QSize parent = a.Control->parentWidget()->size();
        // A size that is not stretched stays what it is now: a label may have taken the size of its text.
        int x = 0, y = 0, width = a.Control->width(), height = a.Control->height();
        Place(x, width, a.Designed.x(), a.Designed.width(), a.ParentSize.width(), parent.width(), a.Left, a.Right);
        Place(y, height, a.Designed.y(), a.Designed.height(), a.ParentSize.height(), parent.height(), a.Top, a.Bottom);
        a.Control->setGeometry(x, y, width, height);
    }
}
