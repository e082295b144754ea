#include "formkit/date_list.h"

#include <QAccessible>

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
