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
    now.minimumSize = minimumSize();
    now.maximumWidth = maximumWidth();
    now.dpi = logicalDpiY();
    return now;
}

void LinkLabel::checkKeptAnswers() const {
    Measured now = measured();
    if (now == sizesFor_) return;
    sizesFor_ = std::move(now);
    sizes_.clear();
    heights_.clear();
}

bool LinkLabel::isPlainText() const {
    // Rich text, a text that can be selected or take the focus is laid out as
    // a document; a frame, margin, indent or mnemonic adds to the measure.
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && focusPolicy() == Qt::NoFocus &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           frameWidth() == 0 && margin() == 0 && indent() <= 0 && buddy() == nullptr &&
           !text().contains(QLatin1Char('\t'));
}

QSize LinkLabel::sizeForWidth(int width) const {
    // Measured as QLabel measures plain text: a wrapped text at the width
    // asked for but no narrower than the least width, or with no width asked
    // at about 80 characters (less, if it then fits in few lines); a line
    // that does not wrap is as long as its text, whatever the room, so it is
    // measured once for every width.
    if (!wordWrap())
        width = -1;
    else if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    checkKeptAnswers();
    const auto kept = sizes_.constFind(width);
    if (kept != sizes_.cend()) return *kept;

    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | (wordWrap() ? Qt::TextWordWrap : 0);
    const bool tryWidth = width < 0 && wordWrap();
    int room = tryWidth ? std::min(metrics.averageCharWidth() * 80, maximumWidth()) : width < 0 ? 2000 : width;
    room -= margins.left() + margins.right();
    QRect bounds = metrics.boundingRect(0, 0, room, 2000, flags, text());
    if (tryWidth && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > room / 2)
        bounds = metrics.boundingRect(0, 0, room / 2, 2000, flags, text());
    if (tryWidth && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > room / 4)
        bounds = metrics.boundingRect(0, 0, room / 4, 2000, flags, text());
    const QSize size = (bounds.size() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
                           .expandedTo(minimumSize());
    sizes_.insert(width, size);
    return size;
}

int LinkLabel::heightForWidth(int width) const {
    // A label is laid out no narrower than its least width and no wider than
    // its greatest, whatever room its place in a layout has.
    width = std::clamp(width, minimumWidth(), std::max(minimumWidth(), maximumWidth()));
    if (isPlainText()) return sizeForWidth(width).height();
    checkKeptAnswers();
    const auto kept = heights_.constFind(width);
    if (kept != heights_.cend()) return *kept;
    const int height = QLabel::heightForWidth(width);
    heights_.insert(width, height);
    return height;
}

QSize LinkLabel::sizeHint() const {
    if (!isPlainText()) return QLabel::sizeHint();
    ensurePolished();
    return sizeForWidth(-1);
}

QSize LinkLabel::minimumSizeHint() const {
    if (!isPlainText()) return QLabel::minimumSizeHint();
    ensurePolished();
    // The width of the longest word (of the line, unwrapped) and the height
    // of one line, or of the whole text if that is less.
    const int height = std::min(sizeForWidth(QWIDGETSIZE_MAX).height(), sizeForWidth(-1).height());
    return {sizeForWidth(0).width(), height};
}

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
