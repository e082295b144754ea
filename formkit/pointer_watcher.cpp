/*
 * Filters a widget's mouse presses, releases and moves, consuming each: a left press then a left
 * release inside the widget emits clicked, and every move emits mouseMoved. Mouse tracking makes
 * moves arrive with no button held.
 */
#include "formkit/pointer_watcher.h"

#include <QMouseEvent>
#include <QWidget>

namespace kinlume {

PointerWatcher::PointerWatcher(QWidget* watched, bool handPointer) : QObject(watched) {
    watched->setMouseTracking(true);
    if (handPointer) watched->setCursor(Qt::PointingHandCursor);
    watched->installEventFilter(this);
}

bool PointerWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Any other button's press clears pressed_, so a left release after it is no click.
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Releasing outside the widget's rect, such as after dragging off it, cancels the
            // click.
            const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                               static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click) emit clicked();
            return true;
        }
        case QEvent::MouseMove:
            emit mouseMoved();
            return true;
        default:
            return false;
    }
}

}  // namespace kinlume
