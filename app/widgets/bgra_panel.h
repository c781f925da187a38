// Trovella: the gradient panel.
#pragma once

#include <QColor>
#include <QWidget>

// A panel filled with one vertical gradient, top edge to bottom edge; its children are drawn over it.
class TBGRAPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)

public:
    static constexpr QRgb kDefaultStartColor = 0xFFE2E2E2;
    static constexpr QRgb kDefaultEndColor = 0xFF9B9B9B;

    explicit TBGRAPanel(QWidget* parent = nullptr);

    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ColoursChanged();

    QColor m_startColor{QColor::fromRgba(kDefaultStartColor)};
    QColor m_endColor{QColor::fromRgba(kDefaultEndColor)};
};
