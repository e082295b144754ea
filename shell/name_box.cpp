/*
 * Routes every way text can reach the name box through FilterNameKey: typed keys, the paste
 * shortcut, the X11 middle-button selection, drops from elsewhere and the context menu's Paste.
 * Text that arrives in one piece goes through InsertFiltered, which inserts what survived and
 * shows the refusal message at most once. A typed keystroke shows it at its first refused
 * character. Editing keys and Ctrl, Alt or Meta shortcuts other than paste fall through to
 * QLineEdit unchanged.
 */
#include "shell/name_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "shell/platform_services.h"
#include "signs/person_entry.h"

namespace kinlume {

namespace {
// Built with an explicit length from a sized view, so the source needs no terminator; the tests
// compare against the same wording.
const QString kOnlyLetters = QString::fromLatin1(kOnlyLettersMessage.data(),
                                                 static_cast<qsizetype>(kOnlyLettersMessage.size()));
}

NameBox::NameBox(const QString& objectName, MessageBoxes& messages, QWidget* parent)
    : QLineEdit(parent), messages_(messages) {
    setObjectName(objectName);
}

// Trace: "o'Neil 2nd\n" keeps "ONEIL ND" and sets refused for the apostrophe, the digit and the
// newline.
QString NameBox::Filtered(const QString& text, bool* refused) const {
    QString kept;
    *refused = false;
    for (const char32_t code : text.toUcs4()) {
        const auto passed = FilterNameKey(code);
        // Enter and Backspace mean nothing inside a pasted piece of text.
        if (passed && *passed != U'\r' && *passed != U'\b')
            kept.append(QChar(static_cast<char16_t>(*passed)));
        else
            *refused = true;
    }
    return kept;
}

void NameBox::InsertFiltered(const QString& text) {
    bool refused = false;
    const QString kept = Filtered(text, &refused);
    // Skipped when nothing survived, because inserting an empty string would still delete the
    // current selection.
    if (!kept.isEmpty()) insert(kept);
    if (refused) messages_.Inform(this, kOnlyLetters);
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    // Checked before the modifier test below, since Ctrl+V would otherwise reach QLineEdit and
    // paste unfiltered.
    if (event->matches(QKeySequence::Paste)) {
        InsertFiltered(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Backspace, Delete, arrows and Home carry no text or a control character, so QLineEdit
    // handles them.
    const bool typesNothing = text.isEmpty() || text.at(0).category() == QChar::Other_Control;
    if (shortcut || typesNothing) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A typed character: letters go in as capitals, anything else is refused.
    event->accept();
    // Characters before a refused one stay inserted; one message per keystroke, so "o'-k" gives
    // two.
    for (const char32_t code : text.toUcs4()) {
        const auto passed = FilterNameKey(code);
        if (!passed) {
            messages_.Inform(this, kOnlyLetters);
            return;
        }
        insert(QString(QChar(static_cast<char16_t>(*passed))));
    }
}

void NameBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X11 selection.
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // Moves the cursor to the click point first, so the selection lands where the user
        // clicked.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        InsertFiltered(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameBox::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    // Moving text within the box itself needs no filter: it is already clean.
    if (event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    InsertFiltered(event->mimeData()->text());
    // A copy action keeps a drag source from deleting its own text, since what was inserted may
    // differ from it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setFocus(Qt::OtherFocusReason);
}

void NameBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        // Drops the standard connection to QLineEdit's unfiltered paste before wiring the filtered
        // one.
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { InsertFiltered(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

}  // namespace kinlume
