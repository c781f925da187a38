// Trovella: the styled button, painted by us in three visual states.
#include "widgets/bgra_button.h"

#include "widgets/focus_mark.h"
#include "widgets/gamma_gradient.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Room around the picture and caption of a button that sizes itself.
constexpr int kAutoSizeExtraWidth = 24;
constexpr int kAutoSizeExtraHeight = 8;

QPointF PercentPoint(const QRectF& band, double xPercent, double yPercent) {
    return {band.left() + band.width() * xPercent / 100.0, band.top() + band.height() * yPercent / 100.0};
}

// Fills the part of `shape` inside `area` with a gradient whose points are placed in `band`; the area may reach
// beyond the band (under the outline), where the gradient's end colours continue.
void FillBand(QPainter& painter, const QPainterPath& shape, const QRectF& area, const QRectF& band,
              const TBGRAGradient& gradient) {
    if (area.isEmpty())
        return;
    const QPointF p1 = PercentPoint(band, gradient.Point1XPercent, gradient.Point1YPercent);
    QPointF p2 = PercentPoint(band, gradient.Point2XPercent, gradient.Point2YPercent);
    if (p1 == p2)
        p2 += QPointF(0, 1);
    painter.setClipRect(area);
    painter.fillPath(shape, GammaLinearGradient(p1, p2, gradient.StartColor, gradient.EndColor));
}

QPainterPath RoundedRect(const QRectF& rect, double rx, double ry) {
    QPainterPath path;
    if (rx <= 0 || ry <= 0)
        path.addRect(rect);
    else
        path.addRoundedRect(rect, rx, ry);
    return path;
}

// Paints the body's fill, cut to the rounded shape with smooth edges.
void PaintFill(QPainter& painter, const QSize& size, const TBGRABody& body, const TBGRALook& look) {
    const int w = size.width();
    const int h = size.height();
    const QPainterPath shape = RoundedRect(QRectF(0, 0, w, h), look.RoundX, look.RoundY);

    switch (body.Style) {
    case TBGRABodyStyle::Clear:
        return;
    case TBGRABodyStyle::Solid:
        painter.fillPath(shape, body.Color);
        return;
    case TBGRABodyStyle::Gradient:
        break;
    }

    // The bands are laid out inside the outline; the upper band ends at a whole pixel and the lower band starts
    // one pixel above that end, covering the upper band's last row.
    const int border = std::max(0, look.BorderWidth);
    const int innerTop = std::min(border, h);
    const int innerHeight = std::max(0, h - 2 * border);
    const int percent = std::clamp(body.Gradient1EndPercent, 0, 100);
    const int upperEnd = innerTop + static_cast<int>(std::lround(percent * innerHeight / 100.0));
    const int lowerTop = percent > 0 ? std::max(innerTop, upperEnd - 1) : innerTop;

    // Each band fills the shape cut at whole rows; the lower band, painted last, covers the row they share.
    painter.save();
    if (percent > 0) {
        const QRectF band(0, innerTop, w, upperEnd - innerTop);
        const QRectF area(0, 0, w, percent < 100 ? upperEnd : h);
        FillBand(painter, shape, area, band, body.Gradient1);
    }
    if (percent < 100) {
        const QRectF band(0, lowerTop, w, innerTop + innerHeight - lowerTop);
        const QRectF area(0, percent > 0 ? lowerTop : 0, w, h - (percent > 0 ? lowerTop : 0));
        FillBand(painter, shape, area, band, body.Gradient2);
    }
    painter.restore();
}

// The part of a rounded rectangle above the line y = cut, which lies below the ends of its top corners.
QPainterPath TopCap(const QRectF& rect, double rx, double ry, double cut) {
    QPainterPath cap;
    cap.moveTo(rect.left(), cut);
    if (rx > 0 && ry > 0) {
        cap.lineTo(rect.left(), rect.top() + ry);
        cap.arcTo(QRectF(rect.left(), rect.top(), 2 * rx, 2 * ry), 180, -90);
        cap.lineTo(rect.right() - rx, rect.top());
        cap.arcTo(QRectF(rect.right() - 2 * rx, rect.top(), 2 * rx, 2 * ry), 90, -90);
    } else {
        cap.lineTo(rect.topLeft());
        cap.lineTo(rect.topRight());
    }
    cap.lineTo(rect.right(), cut);
    cap.closeSubpath();
    return cap;
}

// Fills the line of the given width whose middle runs along the rounded rectangle `inset` inside the button, with
// mitred corners where that rectangle has none: the rounded top and bottom as the ring between two caps, the
// straight sides as rectangles, meeting at whole device pixels so without a seam.
// In one piece, the toolkit would share each outline out among its painting threads, at more cost than drawing it.
void FillRing(QPainter& painter, const QSize& size, double inset, double width, const TBGRALook& look,
              const QColor& colour) {
    const double w = size.width();
    const double h = size.height();
    const double half = width / 2;
    // The line's middle runs along corners of these radii; its outer and inner edges are half the width off.
    const double rx = std::max(0.0, look.RoundX - inset);
    const double ry = std::max(0.0, look.RoundY - inset);
    const bool round = rx > 0 && ry > 0;
    const double outerRx = round ? rx + half : 0;
    const double outerRy = round ? ry + half : 0;
    const double innerRx = round ? std::max(0.0, rx - half) : 0;
    const double innerRy = round ? std::max(0.0, ry - half) : 0;
    const double outer = inset - half;
    const QRectF outside(outer, outer, w - 2 * outer, h - 2 * outer);
    const QRectF inside = outside.adjusted(width, width, -width, -width);

    const double reach = outer + std::max(outerRy, width); // below this, only the straight sides are left
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const double top = std::ceil(reach * ratio) / ratio;
    const double bottom = std::floor((h - reach) * ratio) / ratio;
    if (inside.isEmpty() || bottom <= top) {
        QPainterPath ring = RoundedRect(outside, outerRx, outerRy);
        ring.addPath(RoundedRect(inside, innerRx, innerRy));
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, colour);
        return;
    }
    const auto band = [&](double cut) {
        QPainterPath cap = TopCap(outside, outerRx, outerRy, cut);
        cap.addPath(TopCap(inside, innerRx, innerRy, cut));
        cap.setFillRule(Qt::OddEvenFill);
        return cap;
    };
    painter.fillPath(band(top), colour);
    painter.fillPath(QTransform(1, 0, 0, -1, 0, h).map(band(h - bottom)), colour); // the bottom, mirrored
    painter.fillRect(QRectF(outer, top, width, bottom - top), colour);
    painter.fillRect(QRectF(w - outer - width, top, width, bottom - top), colour);
}

void PaintOutlines(QPainter& painter, const QSize& size, const TBGRABody& body, const TBGRALook& look) {
    const double w = size.width();
    const double h = size.height();
    if (look.BorderWidth > 0)
        FillRing(painter, size, look.BorderWidth / 2.0, look.BorderWidth, look, body.BorderColor);
    if (body.LightWidth > 0) {
        const double inset = std::max(0, look.BorderWidth) + body.LightWidth / 2.0;
        if (w > 2 * inset && h > 2 * inset) {
            QColor light = body.LightColor;
            light.setAlphaF(light.alphaF() * std::clamp(body.LightOpacity, 0, 255) / 255.0);
            FillRing(painter, size, inset, body.LightWidth, look, light);
        }
    }
}

// The bar that marks the place the user is at, down the left side inside the outline and clear of the focus mark,
// its edges on whole device pixels so that it is as sharp at every scale.
void PaintCurrentMark(QPainter& painter, const QSize& size, const TBGRALook& look, qreal ratio) {
    const int inset = std::max(0, look.BorderWidth) + FocusMarkWidth + 1;
    const double left = std::round(inset * ratio) / ratio;
    const double width = std::max(1.0, std::floor(look.CurrentMarkWidth * ratio + 1e-6)) / ratio;
    const double top = std::round(inset * ratio) / ratio;
    const double bottom = std::round((size.height() - inset) * ratio) / ratio;
    if (bottom <= top || left + width > size.width())
        return;
    QPainterPath bar;
    bar.addRoundedRect(QRectF(left, top, width, bottom - top), width / 2, width / 2);
    painter.fillPath(bar, look.CurrentMarkColor);
}

// The sign of a button that opens something outside the program: an arrow leaving towards the top right, in a
// square of kElsewhereSide at the right end, clear of the outline and the focus mark.
constexpr double kElsewhereSide = 10;

QRectF ElsewhereSquare(const QSize& size, const TBGRALook& look, int shift) {
    const double inset = std::max(0, look.BorderWidth) + FocusMarkWidth + 4;
    return {size.width() - inset - kElsewhereSide + shift, std::floor((size.height() - kElsewhereSide) / 2) + shift,
            kElsewhereSide, kElsewhereSide};
}

void PaintElsewhere(QPainter& painter, const QRectF& square, const QColor& ink) {
    const QRectF s = square.adjusted(1, 1, -1, -1);
    const double head = s.width() * 0.6;
    QPainterPath arrow;
    arrow.moveTo(s.bottomLeft());
    arrow.lineTo(s.topRight());
    arrow.moveTo(s.right() - head, s.top());
    arrow.lineTo(s.topRight());
    arrow.lineTo(s.right(), s.top() + head);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.restore();
}

// The body last rendered (its fill, outline and light line) and what it was rendered from. The buttons of a column
// are alike and render one after another, so each after the first copies the body instead of drawing it again.
struct TBodyMemo {
    TBGRALook Look;
    TBGRAButton::TState State = TBGRAButton::TState::Normal;
    QSize Size;
    qreal Ratio = 0;
    QImage Image;
};

TBodyMemo& LastBody() {
    static TBodyMemo memo;
    return memo;
}

} // namespace

TBGRAButton::TBGRAButton(QWidget* parent) : QAbstractButton(parent), m_settings(StandardLook()) {
    m_lookName = QStringLiteral("standard");
    // The pointer never moves the focus; only the keyboard brings it to a button.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

TBGRAButton::~TBGRAButton() = default;

void TBGRAButton::setText(const QString& text) {
    if (text == QAbstractButton::text())
        return;
    QAbstractButton::setText(text);
    ContentChanged();
}

void TBGRAButton::setIcon(const QIcon& icon) {
    QAbstractButton::setIcon(icon);
    ContentChanged();
}

void TBGRAButton::setIconSize(const QSize& size) {
    if (size == iconSize())
        return;
    QAbstractButton::setIconSize(size);
    ContentChanged();
}

void TBGRAButton::setLook(const QString& name) {
    const TBGRALook* named = LookNamed(name);
    if (!named) {
        qWarning("TBGRAButton: unknown look \"%s\"", qUtf8Printable(name));
        return;
    }
    m_lookName = name.toLower();
    ApplySettings(*named);
}

void TBGRAButton::setSettings(const TBGRALook& settings) {
    m_lookName.clear();
    ApplySettings(settings);
}

void TBGRAButton::setAutoSize(bool on) {
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    if (on)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ApplyAutoSize();
}

void TBGRAButton::setStaticButton(bool on) {
    TBGRALook settings = m_settings;
    settings.StaticButton = on;
    ApplySettings(settings);
}

void TBGRAButton::setGlyphMargin(int margin) {
    TBGRALook settings = m_settings;
    settings.GlyphMargin = margin;
    ApplySettings(settings);
}

void TBGRAButton::setOpensElsewhere(bool on) {
    if (on == m_opensElsewhere)
        return;
    m_opensElsewhere = on;
    Invalidate();
}

void TBGRAButton::ApplySettings(const TBGRALook& settings) {
    if (settings == m_settings)
        return;
    m_settings = settings;
    if (m_settings.StaticButton)
        m_state = TState::Normal;
    // A static button does nothing, so the keyboard passes it by.
    setFocusPolicy(m_settings.StaticButton ? Qt::NoFocus : Qt::TabFocus);
    Invalidate();
    updateGeometry();
    ApplyAutoSize();
}

void TBGRAButton::ContentChanged() {
    // Captions are shown as they stand: an ampersand is a character, not a keyboard shortcut.
    setShortcut(QKeySequence());
    SyncContent();
    updateGeometry();
    ApplyAutoSize();
}

void TBGRAButton::SyncContent() {
    const qint64 iconKey = icon().cacheKey();
    if (text() == m_renderedText && iconKey == m_renderedIconKey && iconSize() == m_renderedIconSize)
        return;
    m_renderedText = text();
    m_renderedIconKey = iconKey;
    m_renderedIconSize = iconSize();
    Invalidate();
}

void TBGRAButton::Invalidate() {
    ++m_generation;
    update();
}

void TBGRAButton::ApplyAutoSize() {
    if (!m_autoSize)
        return;
    const QSize wanted = sizeHint();
    if (wanted != size())
        resize(wanted);
}

QSize TBGRAButton::PictureSize() const {
    return icon().isNull() ? QSize() : iconSize();
}

QSize TBGRAButton::AutoSizeOf(const TBGRALook& look, const QString& caption, const QSize& pictureSize) {
    const bool hasPicture = !pictureSize.isEmpty();
    int width = kAutoSizeExtraWidth;
    int height = hasPicture ? pictureSize.height() : 0;
    if (hasPicture)
        width += pictureSize.width();
    if (!caption.isEmpty()) {
        const QFontMetrics metrics(look.BodyNormal.Font.ToQFont());
        width += metrics.horizontalAdvance(caption);
        if (hasPicture)
            width += look.GlyphMargin;
        height = std::max(height, metrics.height());
    }
    return {width, height + kAutoSizeExtraHeight};
}

QSize TBGRAButton::sizeHint() const {
    return AutoSizeOf(m_settings, text(), PictureSize());
}

const TBGRABody& TBGRAButton::BodyFor(TState state) const {
    switch (state) {
    case TState::Hover:
        return m_settings.BodyHover;
    case TState::Clicked:
        return m_settings.BodyClicked;
    case TState::Normal:
        break;
    }
    return m_settings.BodyNormal;
}

TBGRAButton::TState TBGRAButton::ShownState() const {
    return m_settings.StaticButton ? TState::Normal : m_state;
}

QPixmap TBGRAButton::Render(TState shown, bool focused, bool current, qreal ratio) const {
    const QSize logical = size();
    const QSize device(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
    const TBGRABody& body = BodyFor(shown);
    TBodyMemo& last = LastBody();
    QImage image;
    if (!last.Image.isNull() && last.State == shown && last.Size == logical && last.Ratio == ratio &&
        last.Look == m_settings) {
        image = last.Image;
    } else {
        image = QImage(device, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter bodyPainter(&image);
        bodyPainter.setRenderHint(QPainter::Antialiasing);
        PaintFill(bodyPainter, logical, body, m_settings);
        PaintOutlines(bodyPainter, logical, body, m_settings);
        bodyPainter.end();
        last = {m_settings, shown, logical, ratio, image};
    }

    // Painting on the picture gives it a copy of its own, apart from the remembered body.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (focused) {
        // Inside the outline, over the light line, clear of picture and caption.
        const int border = std::max(0, m_settings.BorderWidth);
        const QRect inside = QRect(QPoint(0, 0), logical).adjusted(border, border, -border, -border);
        const double radius = std::min(m_settings.RoundX, m_settings.RoundY) - border;
        const QColor ink = FocusInk({body.BorderColor, body.Gradient1.StartColor, body.Gradient1.EndColor,
                                     body.Gradient2.StartColor, body.Gradient2.EndColor});
        PaintFocusRing(painter, inside, FocusMarkWidth, std::max(0.0, radius), ink);
    }
    if (current)
        PaintCurrentMark(painter, logical, m_settings, ratio);

    // Picture left of caption with the margin between them; the group centred, each part centred vertically.
    const QFont font = body.Font.ToQFont();
    const QString caption = text();
    const QSize picture = PictureSize();
    const bool hasPicture = !picture.isEmpty();
    const int captionWidth = caption.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(caption);
    int groupWidth = captionWidth;
    if (hasPicture)
        groupWidth += picture.width() + (caption.isEmpty() ? 0 : m_settings.GlyphMargin);
    const int shift = shown == TState::Clicked ? 1 : 0;
    int x = (logical.width() - groupWidth) / 2 + shift;
    if (hasPicture) {
        const QRect target(QPoint(x, (logical.height() - picture.height()) / 2 + shift), picture);
        icon().paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        x += picture.width() + m_settings.GlyphMargin;
    }
    if (!caption.isEmpty()) {
        painter.setFont(font);
        painter.setPen(body.Font.Color);
        const QRect box(x, shift, captionWidth, logical.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, caption);
    }
    if (m_opensElsewhere)
        PaintElsewhere(painter, ElsewhereSquare(logical, m_settings, shift), body.Font.Color);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

void TBGRAButton::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0)
        return;
    SyncContent();
    const TState shown = ShownState();
    const bool focused = hasFocus() && !m_settings.StaticButton;
    const bool current = isChecked() && m_settings.CurrentMarkWidth > 0;
    const qreal ratio = devicePixelRatioF();
    TRendered& rendered = m_rendered[(static_cast<std::size_t>(shown) * 2 + (focused ? 1 : 0)) * 2 + (current ? 1 : 0)];
    if (rendered.Generation != m_generation || rendered.Ratio != ratio || rendered.Picture.isNull()) {
        rendered.Picture = Render(shown, focused, current, ratio);
        rendered.Generation = m_generation;
        rendered.Ratio = ratio;
        ++m_renderCount;
    }
    QPainter painter(this);
    painter.setOpacity(std::clamp(m_settings.GlobalOpacity, 0, 255) / 255.0);
    painter.drawPixmap(QPointF(0, 0), rendered.Picture);
}

void TBGRAButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    Invalidate();
}

void TBGRAButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Invalidate();
}

void TBGRAButton::hideEvent(QHideEvent* event) {
    // A hidden button has no pointer over it; it shows its normal body when it comes back.
    m_pointerInside = false;
    m_state = TState::Normal;
    QAbstractButton::hideEvent(event);
}

void TBGRAButton::SetState(TState state) {
    if (m_settings.StaticButton)
        state = TState::Normal;
    if (state == m_state)
        return;
    m_state = state;
    update();
}

void TBGRAButton::PointerEntered() {
    if (m_pointerInside)
        return;
    m_pointerInside = true;
    SetState(TState::Hover);
    emit mouseEntered();
}

void TBGRAButton::PointerLeft() {
    if (!m_pointerInside)
        return;
    m_pointerInside = false;
    SetState(TState::Normal);
    emit mouseLeft();
}

void TBGRAButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    PointerEntered();
}

void TBGRAButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    PointerLeft();
}

void TBGRAButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pointerInside = true;
        SetState(TState::Clicked);
    }
    QAbstractButton::mousePressEvent(event);
}

void TBGRAButton::mouseReleaseEvent(QMouseEvent* event) {
    // The state settles before the click is reported: a click handler may run a modal loop.
    if (event->button() == Qt::LeftButton && m_state == TState::Clicked)
        SetState(TState::Hover);
    QAbstractButton::mouseReleaseEvent(event);
}

void TBGRAButton::mouseMoveEvent(QMouseEvent* event) {
    // While the left button is held the toolkit holds back leave and enter events until the release; follow the
    // pointer here so that dragging off the button shows the normal body at once.
    if (event->buttons() & Qt::LeftButton) {
        const bool inside = rect().contains(event->position().toPoint());
        if (inside && !m_pointerInside)
            PointerEntered();
        else if (!inside && m_pointerInside)
            PointerLeft();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void TBGRAButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        focusNextPrevChild(event->key() == Qt::Key_Down);
        event->accept();
        return;
    default:
        break;
    }
    // Space holds the button down until it is let go; Left and Right move the focus.
    QAbstractButton::keyPressEvent(event);
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown()) {
        m_keyDown = true;
        SetState(TState::Clicked);
    }
}

void TBGRAButton::keyReleaseEvent(QKeyEvent* event) {
    // The state settles before the click is reported, as it does for the mouse.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        KeyReleased();
    QAbstractButton::keyReleaseEvent(event);
}

void TBGRAButton::KeyReleased() {
    if (!m_keyDown)
        return;
    m_keyDown = false;
    SetState(m_pointerInside ? TState::Hover : TState::Normal);
}

void TBGRAButton::focusOutEvent(QFocusEvent* event) {
    // Losing the focus lets go of a button held down by Space, without a click.
    KeyReleased();
    QAbstractButton::focusOutEvent(event);
}

void TBGRAButton::nextCheckState() {}
