#include "formkit/mnemonic_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>

namespace kinlume {

namespace {

// The part of the window that `focus` is in: its form's window inside the
// multiple-document area, or else its top-level window.
QWidget* PartOf(QWidget* focus) {
    for (QWidget* widget = focus; widget; widget = widget->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(widget) || widget->isWindow()) return widget;
    }
    return nullptr;
}

// Whether `widget` lies in `part` itself, not in a form window inside it.
bool InPart(const QWidget* widget, const QWidget* part) {
    for (const QWidget* up = widget->parentWidget(); up && up != part; up = up->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(up)) return false;
    return true;
}

// The one button of the focus's part that `event`'s Alt+letter belongs to;
// none where no button or more than one has that letter, which Qt's own
// handling then takes.
QAbstractButton* ButtonOfMnemonic(const QKeyEvent* event) {
    if (event->modifiers() != Qt::AltModifier || event->key() < Qt::Key_0 || event->key() > Qt::Key_Z) return nullptr;
    QWidget* part = PartOf(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow());
    if (!part) return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(event->key())));
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : part->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || !InPart(button, part)) continue;
        if (QKeySequence::mnemonic(button->text()) != pressed) continue;
        if (found) return nullptr;
        found = button;
    }
    return found;
}

class MnemonicKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        // An open menu or list keeps its keys.
        if (QApplication::activePopupWidget()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QAbstractButton* button = ButtonOfMnemonic(key);
        if (!button) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken from Qt's shortcuts: the key press comes here next.
            key->accept();
            return true;
        }
        // As Qt presses a button by its unambiguous mnemonic.
        button->animateClick();
        return true;
    }
};

}  // namespace

void InstallMnemonicKeys() {
    static const bool installed = [] {
        qApp->installEventFilter(new MnemonicKeys(qApp));
        return true;
    }();
    (void)installed;
}

}  // namespace kinlume
