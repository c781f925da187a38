// Trovella widget tests: controls kept at their designed distances to their parent's edges.
#include "widgets/anchors.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Anchored {
    const char* anchors; // nullptr: no anchors property
    QRect designed;      // in a 200 x 100 window
    QRect grown;         // once the window is 300 x 160
    QRect shrunk;        // once the window is 100 x 30
};

// Each row's rectangles are worked out by hand from the edges it names.
const Anchored rows[] = {
    {nullptr, {50, 50, 10, 10}, {50, 50, 10, 10}, {50, 50, 10, 10}},
    {"left top", {50, 50, 10, 10}, {50, 50, 10, 10}, {50, 50, 10, 10}},
    {"left top right bottom", {10, 20, 150, 50}, {10, 20, 250, 110}, {10, 20, 50, 0}},
    {"left bottom", {5, 80, 30, 10}, {5, 140, 30, 10}, {5, 10, 30, 10}},
    {"top right", {170, 5, 20, 10}, {270, 5, 20, 10}, {70, 5, 20, 10}},
    {"left top bottom", {0, 30, 40, 60}, {0, 30, 40, 120}, {0, 30, 40, 0}},
};

TEST(Anchors, KeepTheDesignedDistancesToTheEdgesTheyName) {
    QWidget window;
    window.resize(200, 100);
    QList<QWidget*> controls;
    for (const Anchored& row : rows) {
        auto* control = new QWidget(&window);
        control->setGeometry(row.designed);
        if (row.anchors)
            control->setProperty("anchors", QString::fromLatin1(row.anchors));
        controls.append(control);
    }
    TAnchors anchors;
    anchors.Capture(&window);
    for (const QSize size : {QSize(300, 160), QSize(100, 30)}) {
        window.resize(size);
        anchors.Apply();
        for (int i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->geometry(), size.width() == 300 ? rows[i].grown : rows[i].shrunk)
                << (rows[i].anchors ? rows[i].anchors : "none") << " at " << size.width();
    }
}

TEST(Anchors, ChildrenFollowTheirParentAndSizesNotStretchedStayAsTheyAre) {
    QWidget window;
    window.resize(200, 100);
    auto* zone = new QWidget(&window);
    zone->setGeometry(20, 10, 160, 80);
    zone->setProperty("anchors", QStringLiteral("left top right bottom"));
    auto* list = new QWidget(zone);
    list->setGeometry(0, 0, 160, 80);
    list->setProperty("anchors", QStringLiteral("left top right bottom"));
    auto* label = new QWidget(&window);
    label->setGeometry(8, 90, 40, 8);
    label->setProperty("anchors", QStringLiteral("left bottom"));
    TAnchors anchors;
    anchors.Capture(&window);

    label->resize(57, 9); // as a label that took the size of its text
    window.resize(260, 150);
    anchors.Apply();
    EXPECT_EQ(zone->geometry(), QRect(20, 10, 220, 130));
    EXPECT_EQ(list->geometry(), QRect(0, 0, 220, 130));
    EXPECT_EQ(label->geometry(), QRect(8, 140, 57, 9));
}

} // namespace
