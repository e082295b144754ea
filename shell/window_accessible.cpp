#include "shell/window_accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include "shell/reading_form.h"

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
    // they lie in holds them and nothing else.
    if (auto* window = qobject_cast<QMdiSubWindow*>(object)) return new FormWindowAccessible(window);
    if (auto* area = qobject_cast<QMdiArea*>(object)) return new QAccessibleWidget(area, QAccessible::Client);
    if (auto* form = qobject_cast<ReadingForm*>(object)) return new QAccessibleWidget(form, QAccessible::Client);
    // A plain frame inside a window holds other controls and nothing else;
    // frames of other kinds (labels, scrolling areas) keep what Qt gives them.
    if (className == QLatin1String("QFrame")) {
        auto* frame = qobject_cast<QFrame*>(object);
        if (frame && !frame->isWindow()) return new QAccessibleWidget(frame, QAccessible::Client);
    }
    return nullptr;
}

// When a popup (a menu, a list's entries) opens over a window or closes, Qt
// tells screen readers that the window has become active, though it was
// active all along; Orca then announces the main window anew ("Kinlume
// v1.25 frame") and loses the control that has the focus. The window has no
// other use for the focus it hands to a popup and back: it needs its own
// focus-in only when Tab enters it.
class PopupFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!window || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) return false;
        if (reason == Qt::PopupFocusReason) return true;
        // A menu that closes may be gone before the window gets the focus
        // back, which then comes as if from elsewhere; but the window is the
        // active one already, which it would not be when truly activated.
        const QWidget* active = QApplication::activeWindow();
        return event->type() == QEvent::FocusIn && active && active->windowHandle() == window;
    }
};

// Qt tells screen readers of changes to controls that nobody can see yet:
// a form made ahead of need gets its captions while hidden, and a result
// form its values. A screen reader that looks at such a control learns that
// it is not visible, and keeps that even once it is shown, since Qt tells it
// only that the control is now showing; Orca then passes over the control,
// and everything inside it, when it reviews the screen. Screen readers hear
// of a control once it is on show, and read it as it is then.
QAccessible::UpdateHandler qtUpdateHandler = nullptr;

bool AboutHiddenWidget(const QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::ObjectCreated:
        case QAccessible::ObjectDestroyed:
        case QAccessible::ObjectHide:
        case QAccessible::ObjectReorder:
        case QAccessible::ParentChanged:
            return false;
        default:
            break;
    }
    const QObject* object = event->object();
    return object && object->isWidgetType() && !static_cast<const QWidget*>(object)->isVisible();
}

void TellOfShownWidgets(QAccessibleEvent* event) {
    if (AboutHiddenWidget(event)) return;
    if (qtUpdateHandler) {
        qtUpdateHandler(event);
        return;
    }
    // Without a handler Qt hands the event to the screen readers.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(TellOfShownWidgets);
}

}  // namespace

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateWindowPartAccessible);
        qApp->installEventFilter(new PopupFocusFilter(qApp));
        qtUpdateHandler = QAccessible::installUpdateHandler(TellOfShownWidgets);
        return true;
    }();
    (void)installed;
}

}  // namespace kinlume
