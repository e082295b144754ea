#include "formkit/link_label.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "formkit/link_accessible.h"
#include "formkit/pointer_watcher.h"

namespace kinlume {

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent, bool handPointer)
    : QLabel(text, parent), link_(handPointer) {
    InstallLinkAccessibility();
    setObjectName(objectName);
    auto* watcher = new PointerWatcher(this, handPointer);
    connect(watcher, &PointerWatcher::clicked, this, &LinkLabel::clicked);
    connect(watcher, &PointerWatcher::mouseMoved, this, &LinkLabel::mouseMoved);
}

void LinkLabel::setCovered(bool covered) {
    covered_ = covered;
    if (covered) setFocusPolicy(Qt::NoFocus);
}

LinkLabel::Measured LinkLabel::measured() const {
    Measured now;
    now.text = text();
    now.font = font();
    now.format = textFormat();
    now.alignment = static_cast<int>(alignment());
    now.wordWrap = wordWrap();
    now.indent = indent();
    now.margin = margin();
    now.mnemonic = buddy() != nullptr;
    now.frameWidth = frameWidth();
    now.contentsMargins = contentsMargins();
    now.minimumWidth = minimumWidth();
    now.dpi = logicalDpiY();
    return now;
}

void LinkLabel::checkKeptAnswers() const {
    Measured now = measured();
    if (now == heightsFor_) return;
    heightsFor_ = std::move(now);
    heights_.clear();
    lineSize_ = QSize();
}

int LinkLabel::heightForWidth(int width) const {
    // A label is laid out no narrower than its least width and no wider than
    // its greatest, whatever room its place in a layout has.
    width = std::clamp(width, minimumWidth(), std::max(minimumWidth(), maximumWidth()));
    checkKeptAnswers();
    const auto kept = heights_.constFind(width);
    if (kept != heights_.cend()) return *kept;
    const int height = QLabel::heightForWidth(width);
    heights_.insert(width, height);
    return height;
}

bool LinkLabel::isOnePlainLine() const {
    // Rich text, a text that can be selected or take the focus is laid out as
    // a document; a frame, margin, indent or mnemonic changes the measure.
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && !wordWrap() && focusPolicy() == Qt::NoFocus &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           frameWidth() == 0 && margin() == 0 && buddy() == nullptr && !text().contains(QLatin1Char('\t'));
}

QSize LinkLabel::sizeHint() const {
    if (!isOnePlainLine()) return QLabel::sizeHint();
    checkKeptAnswers();
    if (!lineSize_.isValid()) {
        ensurePolished();
        // As QLabel measures one line: left to right in ample room, which
        // is the text's own size whatever its alignment.
        const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text());
        const QMargins margins = contentsMargins();
        lineSize_ = (bounds.size() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
                        .expandedTo(minimumSize());
    }
    return lineSize_;
}

QSize LinkLabel::minimumSizeHint() const { return isOnePlainLine() ? sizeHint() : QLabel::minimumSizeHint(); }

void LinkLabel::focusInEvent(QFocusEvent* event) {
    // A label that first takes the focus would lay its text out again as a
    // document, which at some screen densities sets it a pixel away from
    // where it was drawn; a link's text stays put.
    QFrame::focusInEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter;
    if (link_ && press && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void LetTabReachLinks(QWidget* root) { LetTabReachLinks(root->findChildren<LinkLabel*>()); }

void LetTabReachLinks(const QList<LinkLabel*>& labels) {
    for (LinkLabel* label : labels)
        if (label->isLink() && !label->isCovered()) label->setFocusPolicy(Qt::TabFocus);
}

}  // namespace kinlume
