// A page control without a tab strip: only the active page shows, inside a frame, and only code switches pages.
#include "page_control.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>

namespace {
// The frame around the pages: a 275 x 308 control holds 267 x 300 pages.
constexpr int FrameMargin = 4;
// The frame is drawn in bands of this many rows. Its long sides drawn in one go would have the toolkit share a
// few hundred pixels out among threads, which costs far more than drawing them.
constexpr int BandRows = 48;
} // namespace

TPageControl::TPageControl(QWidget* parent) : QStackedWidget(parent) {
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
}

void TPageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = QSize(0, 0);
    const QRect area = event->rect() & rect();
    for (int top = area.top(); top <= area.bottom(); top += BandRows) {
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(BandRows, area.bottom() + 1 - top)));
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }
}
