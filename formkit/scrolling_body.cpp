#include "formkit/scrolling_body.h"

#include <QScrollBar>

namespace kinlume {

ScrollingBody::ScrollingBody(QWidget* contents, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("bodyScroller"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only a body held lower than its contents scrolls. Left to show its bar
    // as needed, a body just as high as its contents could keep a bar it
    // once needed: the bar narrows the contents, whose wrapped lines then
    // grow taller and go on needing it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The controls inside take the focus, the body itself never.
    setFocusPolicy(Qt::NoFocus);
    setWidget(contents);
    // The contents show through as the form's own background.
    viewport()->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);
}

void ScrollingBody::SetHeightLimit(int height) {
    if (height == heightLimit_) return;
    heightLimit_ = height;
    setVerticalScrollBarPolicy(IsLimited() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A limited body keeps its contents at their full height and scrolls
    // them, rather than squeezing them.
    widget()->setMinimumHeight(IsLimited() ? widget()->sizeHint().height() : 0);
    updateGeometry();
}

QSize ScrollingBody::sizeHint() const {
    QSize size = widget()->sizeHint();
    if (size.height() > heightLimit_) {
        size.setHeight(heightLimit_);
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    return size;
}

}  // namespace kinlume
