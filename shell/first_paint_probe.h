#pragma once

// Start-up as seen from outside the program. With the environment variable
// KINLUME_QUIT_AFTER_FIRST_PAINT set, the program prints one line
//   first-paint <nanoseconds on the monotonic clock>
// as soon as its main window has been painted for the first time, and then
// quits. The start-up benchmark compares that moment with the moment it
// started the process; the black-box tests use it to see that the window
// came up. Without the variable nothing is installed.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace kinlume {

class FirstPaintProbe final : public QObject {
public:
    static void InstallIfAsked(QWidget* window) {
        if (qEnvironmentVariableIsEmpty("KINLUME_QUIT_AFTER_FIRST_PAINT")) return;
        // A window covered by its children gets no paint event of its own,
        // so the first paint of any widget in it counts.
        QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || seen_ || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != parent()) return false;
        seen_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // The rest of the window is painted and flushed in the same pass as
        // this first paint event; the queued call runs after it.
        QTimer::singleShot(0, [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return false;
    }

private:
    explicit FirstPaintProbe(QObject* parent) : QObject(parent) {}
    bool seen_ = false;
};

}  // namespace kinlume
