// A page control without a tab strip: only the active page shows, inside a frame, and only code switches pages.
#include "page_control.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

namespace {
// The frame around the pages: a 275 x 308 control holds 267 x 300 pages.
constexpr int FrameMargin = 4;
} // namespace

TPageControl::TPageControl(QWidget* parent) : QStackedWidget(parent) {
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
}

void TPageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = QSize(0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}
