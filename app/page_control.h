// A page control without a tab strip: only the active page shows, inside a frame, and only code switches pages.
#pragma once

#include <QStackedWidget>

class TPageControl : public QStackedWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
