// Trovella: the styled button, painted by us in three visual states.
#pragma once

#include "widgets/looks.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class QEnterEvent;

// A button with a rounded two-band body, an outline, a light line, and a picture beside its caption.
// The caption is text() and the picture icon() at iconSize(); everything else comes from its look.
// Each visual state is rendered once into a picture and repainted from it until something that changes the look
// changes: a setting, the size, the picture or the caption.
// Tab reaches a button that is not static; Space and Enter then press it as a click does, and a ring inside its
// outline marks it. The arrow keys move the focus on along the Tab order, or back. A checkable button is a marker
// its owner sets: a click does not change it. Checked, it carries its look's current mark in every state.
class TBGRAButton : public QAbstractButton {
    Q_OBJECT
    // Redeclared so that property writes from window definitions reach the setters below, which keep the
    // rendered pictures and the automatic size up to date.
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(QString look READ look WRITE setLook)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool staticButton READ staticButton WRITE setStaticButton)
    Q_PROPERTY(int glyphMargin READ glyphMargin WRITE setGlyphMargin)
    Q_PROPERTY(bool opensElsewhere READ opensElsewhere WRITE setOpensElsewhere)

public:
    enum class TState { Normal, Hover, Clicked };
    Q_ENUM(TState)

    explicit TBGRAButton(QWidget* parent = nullptr);
    ~TBGRAButton() override;

    // These hide QAbstractButton's own setters; calls through a QAbstractButton pointer still repaint
    // correctly, but only these keep an automatic size in step.
    void setText(const QString& text);
    void setIcon(const QIcon& icon);
    void setIconSize(const QSize& size);

    // The name of the look ("standard", "top", "small", "bar", "infobar", "background"); an unknown name is
    // ignored with a warning. Empty after setSettings with a look of one's own.
    QString look() const { return m_lookName; }
    void setLook(const QString& name);

    const TBGRALook& settings() const { return m_settings; }
    void setSettings(const TBGRALook& settings);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // Both change the current settings; setting a look afterwards replaces them again.
    bool staticButton() const { return m_settings.StaticButton; }
    void setStaticButton(bool on);
    int glyphMargin() const { return m_settings.GlyphMargin; }
    void setGlyphMargin(int margin);

    // A button that opens something outside the program, such as a page in the browser, says so with a small arrow
    // out of a box at its right end, in the caption's ink.
    bool opensElsewhere() const { return m_opensElsewhere; }
    void setOpensElsewhere(bool on);

    TState state() const { return m_state; }

    // How many times a state has been rendered into its picture.
    int renderCount() const { return m_renderCount; }

    // The size a button with this look, caption and picture takes on its own (an empty pictureSize means no
    // picture). The caption is measured in the normal body's font, so the size does not follow the state.
    static QSize AutoSizeOf(const TBGRALook& look, const QString& caption, const QSize& pictureSize);

    QSize sizeHint() const override;

signals:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void nextCheckState() override;

private:
    struct TRendered {
        QPixmap Picture;
        std::uint64_t Generation = 0;
        qreal Ratio = 0;
    };

    void ApplySettings(const TBGRALook& settings);
    void ContentChanged();
    void SyncContent();
    void Invalidate();
    void ApplyAutoSize();
    void SetState(TState state);
    void PointerEntered();
    void PointerLeft();
    QSize PictureSize() const;
    const TBGRABody& BodyFor(TState state) const;
    TState ShownState() const;
    QPixmap Render(TState shown, bool focused, bool current, qreal ratio) const;
    void KeyReleased();

    TBGRALook m_settings;
    QString m_lookName;
    bool m_autoSize = false;
    bool m_opensElsewhere = false;
    TState m_state = TState::Normal;
    bool m_pointerInside = false;
    // Space is held down on the button.
    bool m_keyDown = false;

    // Each state without and with the focus mark, each of them without and with the current mark.
    std::array<TRendered, 12> m_rendered;
    std::uint64_t m_generation = 1;
    int m_renderCount = 0;
    // What the pictures were rendered from, to notice changes made through the base class's setters.
    QString m_renderedText;
    qint64 m_renderedIconKey = 0;
    QSize m_renderedIconSize;
};
