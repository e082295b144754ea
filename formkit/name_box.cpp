#include "formkit/name_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "formkit/message_boxes.h"
#include "formkit/name_box_accessible.h"
#include "signs/person_entry.h"

namespace kinlume {

namespace {
const QString kOnlyLetters = QString::fromLatin1(kOnlyLettersMessage.data(),
                                                 static_cast<qsizetype>(kOnlyLettersMessage.size()));
}

QString FilterName(const QString& text, bool* refused, int* cursor) {
    QString kept;
    *refused = false;
    int keptBeforeCursor = 0;
    for (qsizetype at = 0; at < text.size();) {
        char32_t code = text.at(at).unicode();
        qsizetype length = 1;
        if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            length = 2;
        }
        const auto passed = FilterNameKey(code);
        // Enter and Backspace mean nothing inside a piece of text.
        if (passed && *passed != U'\r' && *passed != U'\b') {
            kept.append(QChar(static_cast<char16_t>(*passed)));
            if (cursor && at < *cursor) ++keptBeforeCursor;
        } else {
            *refused = true;
        }
        at += length;
    }
    if (cursor) *cursor = keptBeforeCursor;
    return kept;
}

NameValidator::NameValidator(std::function<void()> refused, QObject* parent)
    : QValidator(parent), refused_(std::move(refused)) {}

QValidator::State NameValidator::validate(QString& text, int& cursor) const {
    bool refused = false;
    QString kept = FilterName(text, &refused, &cursor);
    if (kept != text) text = std::move(kept);
    if (refused && refused_) refused_();
    return Acceptable;
}

NameBox::NameBox(const QString& objectName, MessageBoxes& messages, QWidget* parent)
    : QLineEdit(parent), messages_(messages) {
    InstallNameBoxAccessibility();
    setObjectName(objectName);
    // Typing and pasting filter before the text changes and say so at once;
    // whatever else changes the text is filtered here.
    setValidator(new NameValidator([this] { InformRefusedSoon(); }, this));
}

void NameBox::InformRefused() { messages_.Inform(this, kOnlyLetters); }

// The message waits until the change that was refused is over: the box is
// still in the middle of it, and a screen reader still waits for its answer.
void NameBox::InformRefusedSoon() {
    if (messagePending_) return;
    messagePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            messagePending_ = false;
            InformRefused();
        },
        Qt::QueuedConnection);
}

void NameBox::InsertFiltered(const QString& text) {
    bool refused = false;
    const QString kept = FilterName(text, &refused);
    if (!kept.isEmpty()) insert(kept);
    if (refused) InformRefused();
}

QRect NameBox::CharacterRect(int offset) const {
    const QString shown = text();
    if (offset < 0 || offset >= shown.size()) return {};
    // The cursor is drawn where it stands; the character lies as far from it
    // as the text between them is wide.
    const QFontMetrics metrics = fontMetrics();
    const QRect cursor = cursorRect();
    const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(x, cursor.top(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
}

// Entered with the keyboard, a line edit selects its whole text at once,
// before Qt tells screen readers of the focus; Orca, told of the selection
// first, takes the box for the one it already reads and says nothing when
// the focus comes. The box selects its text right after instead.
void NameBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool selectsAll =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (!selectsAll) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent withoutSelecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !hasSelectedText()) selectAll();
        },
        Qt::QueuedConnection);
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        InsertFiltered(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool typesNothing = text.isEmpty() || text.at(0).category() == QChar::Other_Control;
    if (shortcut || typesNothing) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A typed character: letters go in as capitals, anything else is refused.
    event->accept();
    for (const char32_t code : text.toUcs4()) {
        const auto passed = FilterNameKey(code);
        if (!passed) {
            InformRefused();
            return;
        }
        insert(QString(QChar(static_cast<char16_t>(*passed))));
    }
}

void NameBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X11 selection.
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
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
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setFocus(Qt::OtherFocusReason);
}

void NameBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { InsertFiltered(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

}  // namespace kinlume
