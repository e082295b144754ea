#include "formkit/command_button.h"

#include <QEvent>

namespace kinlume {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(true);
}

bool CommandButton::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    // A style has its say when it first polishes the button and again when
    // the style changes; the button takes Enter back after each.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) setAutoDefault(true);
    return handled;
}

}  // namespace kinlume
