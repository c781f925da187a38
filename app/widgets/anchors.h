// Trovella: controls that keep their designed distances to the edges of their parent as it resizes.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

// A control names in its `anchors` property, in the window definition, the edges of its parent it keeps its
// designed distance to: any of "left", "top", "right" and "bottom"; a control without one keeps its place. Anchored
// to two opposite edges, it stretches between them; to the right or bottom edge alone, it moves with that edge and
// keeps its own size.
class TAnchors {
public:
    // Reads the anchors of every control inside `window` at their designed places, parents before their children.
    void Capture(const QWidget* window);
    // Places the anchored controls for the sizes their parents have now.
    void Apply() const;

private:
    struct TAnchored {
        QWidget* Control;
        QRect Designed;   // in its parent, as designed
        QSize ParentSize; // the parent's designed size
        bool Left, Top, Right, Bottom;
    };
    QList<TAnchored> m_anchored;
};
