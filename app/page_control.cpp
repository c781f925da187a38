// A page control without a tab strip: only the active page shows, inside a frame, and only code switches pages.
#include "page_control.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

namespace {
// The frame around the pages: a 275 x 308 control holds 267 x 300 pages.
constexpr int FrameMargin = 4;

// The style's frame round tab pages: a ground inside an outline with a light line inside it, and a shadow below.
struct TFrameInks {
    QColor Ground;
    QColor Outline;
    QColor Light; // on the ground
    QColor Shadow;
};

// Read from the style's frame drawn 5 x 6 pixels small, where each of its parts has a pixel of its own.
TFrameInks StyleFrameInks(const QWidget* control) {
    QImage sample(5, 6, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(control);
    option.rect = sample.rect();
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = QSize(0, 0);
    control->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, control);
    painter.end();
    return {sample.pixelColor(2, 2), sample.pixelColor(0, 0), sample.pixelColor(1, 1), sample.pixelColor(2, 5)};
}

} // namespace

TPageControl::TPageControl(QWidget* parent) : QStackedWidget(parent) {
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(FrameMargin, FrameMargin, FrameMargin, FrameMargin);
}

void TPageControl::paintEvent(QPaintEvent*) {
    // The style's frame, painted as the style paints it but with its light line already laid on the ground: drawn
    // translucent down the control's height, the line reaches the raster engine as one span a row, and Qt hands a
    // blend of 96 spans or more to a pool of threads, four of them started for the first frame. Opaque lines and
    // one-row fills need none.
    const TFrameInks inks = StyleFrameInks(this);
    QPainter painter(this);
    const QRect whole = rect();
    painter.fillRect(whole.adjusted(0, 0, -1, -1), inks.Ground);
    // The shape the style's pen gives the bottom row's line: one pixel wide, its square ends half a pixel out.
    painter.fillRect(QRectF(whole.left() - 0.5, whole.bottom() - 0.5, whole.width(), 1), inks.Shadow);
    const QRect outline = whole.adjusted(0, 0, -1, -2);
    painter.setPen(inks.Outline);
    painter.drawRect(outline);
    painter.setPen(inks.Light);
    painter.drawRect(outline.adjusted(1, 1, -1, -1));
}
