#include "formkit/accessibility_events.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace kinlume {

namespace {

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

// Qt tells screen readers of changes to controls that nobody can see: a
// form made ahead of need gets its captions while hidden, a result form its
// values, and a label is named while it is still being made, before it has
// become the link it is (a screen reader that asked then would be given a
// plain label for good). Screen readers hear of a control once it is on
// show, and read it as it is then.
QAccessible::UpdateHandler qtUpdateHandler = nullptr;

// Some screen readers (Orca 48 with Qt 6.8) learn of a hidden control all
// the same, from its parent, and keep the name and description they read
// then: a result line on a page not yet shown would keep saying the
// placeholder it was made with. A change held back while a control was
// hidden is told once the control is shown.
struct HeldBackChange {
    QPointer<QObject> object;
    QAccessible::Event type;
};
std::vector<HeldBackChange> heldBack;

bool Replayable(QAccessible::Event type) {
    return type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged;
}

void HoldBack(const QAccessibleEvent* event) {
    if (!Replayable(event->type())) return;
    for (const HeldBackChange& change : heldBack)
        if (change.object == event->object() && change.type == event->type()) return;
    heldBack.push_back({event->object(), event->type()});
}

// The changes held back for `shown`, now that it is on show; forgets those
// of controls that are gone.
std::vector<QAccessible::Event> TakeHeldBack(const QObject* shown) {
    std::vector<QAccessible::Event> types;
    std::erase_if(heldBack, [&](const HeldBackChange& change) {
        if (change.object == shown) types.push_back(change.type);
        return change.object.isNull() || change.object == shown;
    });
    return types;
}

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

// Qt tells screen readers that a control is showing, or no longer showing,
// but never that it is visible, or not: a screen reader that first looked
// at a control while it was hidden (the welcome panel, as a form opens over
// it) keeps it as not visible once it is shown again, and its review of the
// screen passes over it. The program tells them, on the connection to the
// accessibility bus that Qt's bridge speaks on, in the bridge's own terms.
void TellVisible(QAccessibleInterface* face, bool visible) {
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!face || !bus.isConnected()) return;
    const QString objects = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage changed =
        QDBusMessage::createSignal(objects + QString::number(QAccessible::uniqueId(face)),
                                   QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(objects + QStringLiteral("root"));
    application.endStructure();
    changed << QStringLiteral("visible") << int{visible} << 0 << QVariant::fromValue(QDBusVariant(0))
            << QVariant::fromValue(application);
    bus.send(changed);
}

void PassOn(QAccessibleEvent* event);

void TellOfShownWidgets(QAccessibleEvent* event) {
    if (AboutHiddenWidget(event)) {
        HoldBack(event);
        return;
    }
    PassOn(event);
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        TellVisible(event->accessibleInterface(), event->type() == QAccessible::ObjectShow);
    if (event->type() == QAccessible::ObjectShow && !heldBack.empty()) {
        for (const QAccessible::Event type : TakeHeldBack(event->object())) {
            QAccessibleEvent change(event->object(), type);
            PassOn(&change);
        }
    }
}

void PassOn(QAccessibleEvent* event) {
    if (qtUpdateHandler) {
        qtUpdateHandler(event);
    } else {
        // Without a handler Qt hands the event to the screen readers.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(TellOfShownWidgets);
    }
}

}  // namespace

void InstallAccessibilityEventFilters() {
    static const bool installed = [] {
        qApp->installEventFilter(new PopupFocusFilter(qApp));
        qtUpdateHandler = QAccessible::installUpdateHandler(TellOfShownWidgets);
        return true;
    }();
    (void)installed;
}

}  // namespace kinlume
