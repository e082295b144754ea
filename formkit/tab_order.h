#pragma once

#include <QWidget>
#include <initializer_list>

namespace kinlume {

// Sets the keyboard focus order of the widgets, first to last.
inline void SetTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace kinlume
