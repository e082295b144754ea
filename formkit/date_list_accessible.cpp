#include "formkit/date_list_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "formkit/accessible_factory.h"
#include "formkit/date_list.h"

namespace kinlume {

namespace {

class DateListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DateListAccessible(DateList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // As Qt has it: the list's one child is the list of entries in its
    // popup, and on Linux its name is the entry it shows (what it is for
    // is in its description and the heading that labels it).
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Value) return list()->currentText();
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

private:
    DateList* list() const { return static_cast<DateList*>(widget()); }
    QString Entry() const { return list()->currentText(); }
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
