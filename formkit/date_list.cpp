#include "formkit/date_list.h"

#include <QAccessible>
#include <QKeyEvent>

#include "formkit/date_list_accessible.h"

namespace kinlume {

DateList::DateList(const QString& objectName, const QStringList& entries, QWidget* parent) : QComboBox(parent) {
    InstallDateListAccessibility();
    setObjectName(objectName);
    addItems(entries);
    setCurrentIndex(0);
    setMaxVisibleItems(12);
    connect(this, &QComboBox::currentIndexChanged, this, &DateList::AnnounceEntry);
}

void DateList::hidePopup() {
    closingPopup_ = true;
    QComboBox::hidePopup();
    // The entry picked in the popup becomes current right after it closes,
    // in the same event.
    QMetaObject::invokeMethod(this, [this] { closingPopup_ = false; }, Qt::QueuedConnection);
}

// Return and Enter belong to the form around the list, which presses "Exit"
// on them. Qt opens the list on the keys the platform theme says press a
// control, and GNOME's theme (Qt's GTK theme, which every GNOME session
// loads) counts Return and Enter among them. Space, Alt+Down and F4 still
// open it.
void DateList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// The list's text is the entry it shows, selected as a whole; with Qt 6.4 a
// screen reader reads the new entry as the text that arrives in its place.
// Later versions tell of the entry selected (DateListAccessible), and the
// text would be read a second time.
void DateList::AnnounceEntry() {
    if (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) || closingPopup_) return;
    // Told only of the new text: Orca reads the removal of the old, which is
    // selected, as "Selection deleted".
    QAccessibleTextInsertEvent shown(this, 0, currentText());
    QAccessible::updateAccessibility(&shown);
}

}  // namespace kinlume
