#include "formkit/titled_box.h"

#include <QEvent>

namespace kinlume {

TitledBox::TitledBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

bool TitledBox::event(QEvent* event) {
    // A plain widget leaves keys it does not use to its parent.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) return QWidget::event(event);
    return QGroupBox::event(event);
}

}  // namespace kinlume
