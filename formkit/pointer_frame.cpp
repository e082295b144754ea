/*
 * Relays a PointerWatcher's click and move signals as the frame's own, so the frame's mouse events
 * stop at the watcher.
 */
#include "formkit/pointer_frame.h"

#include "formkit/pointer_watcher.h"

namespace kinlume {

PointerFrame::PointerFrame(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    // The watcher is the frame's child, so it goes with the frame.
    auto* watcher = new PointerWatcher(this, false);
    connect(watcher, &PointerWatcher::clicked, this, &PointerFrame::clicked);
    connect(watcher, &PointerWatcher::mouseMoved, this, &PointerFrame::mouseMoved);
}

}  // namespace kinlume
