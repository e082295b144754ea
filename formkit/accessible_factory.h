#pragma once

#include <QAccessible>

namespace kinlume {

// Gives every object of class `Widget` (exactly that class, as Qt names it)
// the accessible interface `Interface` instead of the one Qt would make.
// Call it in Widget's constructor, before the widget tells screen readers
// anything; calls after the first do nothing.
template <typename Widget, typename Interface>
void InstallAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
            return new Interface(static_cast<Widget*>(object));
        });
        return true;
    }();
    (void)installed;
}

}  // namespace kinlume
