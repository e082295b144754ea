#include "formkit/date_list_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "formkit/accessible_factory.h"
#include "formkit/date_list.h"

namespace kinlume {

namespace {

// A date list as screen readers read it: the entry it shows as its value
// and as its text, selected as a whole; what it is for in its description
// and in the heading that labels it.
//
// Screen readers learn of a new entry in one of two ways, by Qt version.
// Qt 6.4 has no selection interface: the list is named by its entry, as Qt
// names its own lists on Linux, and each new entry is told as text that
// arrives (DateList::AnnounceEntry). From Qt 6.5 on, the list tells which
// of its entries is selected, and Qt's bridge tells of each change; Orca
// 48 then reads the new entry, and a name besides would be read twice on
// focus ("Date 1 combo box 1"), so the heading alone names the list.
class DateListAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                           public QAccessibleSelectionInterface
#endif
{
public:
    explicit DateListAccessible(DateList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (type == QAccessible::SelectionInterface) return static_cast<QAccessibleSelectionInterface*>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

    // As Qt has it: the list's one child is the list of entries in its
    // popup.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return list()->currentText();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (kind == QAccessible::Name) return {};
#else
        if (kind == QAccessible::Name) return list()->currentText();
#endif
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.selectableText = true;
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (list()->view()->isVisible()) list()->hidePopup();
        else list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == showMenuAction()) return {QKeySequence(Qt::ALT | Qt::Key_Down).toString()};
        return {};
    }

    // The text: the entry on show, selected as a whole.
    QString text(int start, int end) const override { return Entry().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Entry().size()); }
    int selectionCount() const override { return Entry().isEmpty() ? 0 : 1; }
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    int cursorPosition() const override { return 0; }
    // One run of text, with nothing to tell about it.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QRect characterRect(int offset) const override {
        const QRect field = EntryField();
        const QFontMetrics metrics = list()->fontMetrics();
        const QString entry = Entry();
        if (offset < 0 || offset >= entry.size()) return {};
        const int left = metrics.horizontalAdvance(entry.left(offset));
        const int width = metrics.horizontalAdvance(entry.at(offset));
        const QRect local(field.left() + left, field.top() + (field.height() - metrics.height()) / 2, width,
                          metrics.height());
        return QRect(list()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = list()->mapFromGlobal(point);
        const QRect field = EntryField();
        if (!field.contains(local)) return -1;
        const QFontMetrics metrics = list()->fontMetrics();
        const QString entry = Entry();
        for (int offset = 0; offset < entry.size(); ++offset)
            if (field.left() + metrics.horizontalAdvance(entry.left(offset + 1)) > local.x()) return offset;
        return -1;
    }
    // The entry can only be picked, not edited or partly selected.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Selection: the entry shown, as an entry of the popup's list. Picking
    // goes through the list itself, from the keyboard or the popup.
    int selectedItemCount() const override { return SelectedEntry() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedItems() const override {
        if (QAccessibleInterface* entry = SelectedEntry()) return {entry};
        return {};
    }
    bool select(QAccessibleInterface*) override { return false; }
    bool unselect(QAccessibleInterface*) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
#endif

private:
    DateList* list() const { return static_cast<DateList*>(widget()); }
    QString Entry() const { return list()->currentText(); }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QAccessibleInterface* SelectedEntry() const {
        QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list()->view());
        const int index = list()->currentIndex();
        return entries && index >= 0 && index < entries->childCount() ? entries->child(index) : nullptr;
    }
#endif
    QRect EntryField() const {
        QStyleOptionComboBox option;
        option.initFrom(list());
        option.editable = false;
        return list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
    }
};

}  // namespace

void InstallDateListAccessibility() { InstallAccessibleInterface<DateList, DateListAccessible>(); }

}  // namespace kinlume
