// Ends a start-up probe right after its window's first painted frame.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

// Watches a top-level window for its first paint. The paint of the top-level widget opens the repaint pass; the
// queued call runs once that pass, including the children and the flush to the window system, is done. Then it
// prints the steady clock (the same clock the driver reads before it starts the process), runs `afterwards` if it
// was given, and quits.
class TFirstPaintWatch : public QObject {
public:
    explicit TFirstPaintWatch(QWidget* window, std::function<void()> afterwards = {})
        : QObject(window), m_afterwards(std::move(afterwards)) {
        window->installEventFilter(this);
        // A probe that never paints must not hang the driver.
        QTimer::singleShot(30000, this, [] {
            std::fputs("no frame was painted within 30 s\n", stderr);
            std::exit(3);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint) {
            m_painted = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this] {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf("first-frame-ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                    if (m_afterwards)
                        m_afterwards();
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_afterwards;
    bool m_painted = false;
};
