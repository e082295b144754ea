#pragma once

// Work that can wait until a window's first frame is on screen. Starting it
// from a timer would not do: on a slow enough machine the timer runs out
// before the window has been painted, and the work delays the frame it was
// meant to follow.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace kinlume {

class FirstFrameWatcher final : public QObject {
public:
    // Calls `work` once, as soon as `window` has been painted for the first
    // time. A window covered by its children gets no paint event of its own,
    // so the first paint of any widget in it counts; the rest of the window
    // is painted and handed to the display server in the same pass, before
    // the call. Nothing is called if the window goes first.
    static void Call(QWidget* window, std::function<void()> work) {
        QCoreApplication::instance()->installEventFilter(new FirstFrameWatcher(window, std::move(work)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != parent()) return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            work_();
            deleteLater();
        });
        return false;
    }

private:
    FirstFrameWatcher(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {}
    std::function<void()> work_;
};

inline void AfterFirstFrame(QWidget* window, std::function<void()> work) {
    FirstFrameWatcher::Call(window, std::move(work));
}

}  // namespace kinlume
