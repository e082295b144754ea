/*
 * Gives each NameBox an accessible interface that reports its text, cursor, selection and
 * character positions to screen readers and lets them edit the text. Reads go straight to the box.
 * Edits build the whole new text and hand it to setText, so the box's validator filters it like
 * any other change. Text attributes come back as a single empty run over the whole text.
 */
#include "formkit/name_box_accessible.h"

#include <QAccessibleWidget>

#include "formkit/accessible_factory.h"
#include "formkit/name_box.h"

namespace kinlume {

namespace {

// What Qt gives a line edit, with text attributes that cover the text.
class NameBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    // Objects connected to these signals of the box are reported as controlled by it.
    explicit NameBoxAccessible(NameBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Hands out this object for the text and editable text interfaces; any other kind falls back
    // to the widget's own.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box()->text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) box()->setText(text);
        else QAccessibleWidget::setText(kind, text);
    }
    // A box is reported as either read-only or editable, never both, and its text is always
    // selectable.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isReadOnly()) state.readOnly = true;
        else state.editable = true;
        state.selectableText = true;
        return state;
    }

    // Text.
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    // Counts QString units, the same units the box uses for cursor and selection positions, so
    // offsets agree across these calls.
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // Only one selection, index 0, exists; any other index, or no selected text, gives 0 to 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText()) return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    // Converts the end offset to the length the box takes: start 1 and end 3 select two
    // characters.
    void setSelection(int index, int start, int end) override {
        if (index == 0) box()->setSelection(start, end - start);
    }
    // A name is plain text: one run, with nothing to tell about it.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        // For "ANN" the run is 0 to 3, whatever offset was asked about.
        return {};
    }
    // Moves the box-local rectangle to screen coordinates; an offset outside the text stays a null
    // rectangle.
    QRect characterRect(int offset) const override {
        const QRect local = box()->CharacterRect(offset);
        return local.isNull() ? QRect() : QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        if (!box()->rect().contains(local)) return -1;
        return box()->cursorPositionAt(local);
    }
    // Moving the cursor to the start makes the line edit scroll that text into view; the end is
    // not needed.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }

    // Editable text: whatever arrives goes through the name filter.
    void deleteText(int start, int end) override { box()->setText(box()->text().remove(start, end - start)); }
    // With "AB" and "cd" at offset 2, the box is given "ABcd", and its validator keeps "ABCD".
    void insertText(int offset, const QString& text) override { box()->setText(box()->text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override {
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    NameBox* box() const { return static_cast<NameBox*>(widget()); }
};

}  // namespace

// NameBox's constructor calls this, so each box has the interface before a reader asks for it.
void InstallNameBoxAccessibility() { InstallAccessibleInterface<NameBox, NameBoxAccessible>(); }

}  // namespace kinlume
