#include "formkit/window_accessible.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>

#include "formkit/reading_form.h"

namespace kinlume {

namespace {

// The child window that holds a reading form: a panel named by the form's
// title, whose result lines a screen reader reads on entering it.
class FormWindowAccessible : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(QMdiSubWindow* window) : QAccessibleWidget(window, QAccessible::Pane) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* CreateWindowPartAccessible(const QString& className, QObject* object) {
    // The program's child windows each hold a reading form, and the area
    // they lie in holds them and nothing else, as a tab control's pages hold
    // its pages.
    if (auto* window = qobject_cast<QMdiSubWindow*>(object)) return new FormWindowAccessible(window);
    if (auto* area = qobject_cast<QMdiArea*>(object)) return new QAccessibleWidget(area, QAccessible::Client);
    if (auto* pages = qobject_cast<QStackedWidget*>(object)) return new QAccessibleWidget(pages, QAccessible::Client);
    if (auto* form = qobject_cast<ReadingForm*>(object)) return new QAccessibleWidget(form, QAccessible::Client);
    // A plain frame inside a window holds other controls and nothing else;
    // frames of other kinds (labels, scrolling areas) keep what Qt gives them.
    if (className == QLatin1String("QFrame")) {
        auto* frame = qobject_cast<QFrame*>(object);
        if (frame && !frame->isWindow()) return new QAccessibleWidget(frame, QAccessible::Client);
    }
    return nullptr;
}

}  // namespace

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateWindowPartAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace kinlume
