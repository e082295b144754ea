#include "formkit/profile_box.h"

#include <QMimeData>
#include <QTextDocumentFragment>
#include <QtMath>
#include <algorithm>

#include "formkit/clipboard_guard.h"
#include "formkit/qt_text.h"

namespace kinlume {

ProfileBox::ProfileBox(const QString& objectName, ClipboardGuard& guard, QWidget* parent)
    : QPlainTextEdit(parent), guard_(guard) {
    setObjectName(objectName);
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    viewport()->setMouseTracking(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { guard_.ClearProfileText(); });
}

void ProfileBox::SetProfile(std::optional<std::string_view> text) {
    if (!text) return;
    // Paragraphs are separated by CR LF in the tables; the box wants LF.
    QString shown = ToQString(*text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pending_ = std::move(shown);
    if (!holdUntilShown_ || isVisible()) ShowPendingProfile();
}

void ProfileBox::ShowPendingProfile() {
    if (!pending_) return;
    // Straight into the document: the box's own setPlainText would also
    // move the cursor and scroll to it, laying the text out a second time.
    document()->setPlainText(*pending_);
    pending_.reset();
    // The text shows from its start. The cursor follows there once the box
    // is entered: placing it now would lay the text out a second time.
    cursorToStart_ = true;
    if (hasFocus()) PlaceCursorAtStart();
}

void ProfileBox::SetFullHeight(int height) {
    fullHeight_ = height;
    SetShownHeight(height);
}

int ProfileBox::LeastHeight() const {
    constexpr int kLeastLines = 4;
    const int margin = qCeil(document()->documentMargin());
    return kLeastLines * fontMetrics().lineSpacing() + 2 * (frameWidth() + margin);
}

void ProfileBox::SetShownHeight(int height) {
    setFixedHeight(std::clamp(height, std::min(LeastHeight(), fullHeight_), fullHeight_));
}

void ProfileBox::PlaceCursorAtStart() {
    if (!cursorToStart_) return;
    cursorToStart_ = false;
    setTextCursor(QTextCursor(document()));
}

void ProfileBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // Moved before Qt tells screen readers of the focus, the cursor would
    // be news to them and the focus not: Orca would stay silent.
    if (cursorToStart_) QMetaObject::invokeMethod(this, [this] { PlaceCursorAtStart(); }, Qt::QueuedConnection);
}

void ProfileBox::showEvent(QShowEvent* event) {
    ShowPendingProfile();
    QPlainTextEdit::showEvent(event);
}

void ProfileBox::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    guard_.ClearProfileText();
}

void ProfileBox::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    guard_.ClearProfileText();
}

void ProfileBox::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    guard_.ClearProfileText();
}

void ProfileBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    guard_.ClearProfileText();
}

QMimeData* ProfileBox::createMimeDataFromSelection() const {
    // The editor's own data lists a fixed set of formats, so the text goes
    // into plain data that can carry the profile mark.
    auto* data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    data->setData(ClipboardGuard::kProfileTextFormat, QByteArray("1"));
    return data;
}

}  // namespace kinlume
