#include "shell/scrolling_body.h"

#include <QScrollBar>

namespace kinlume {

ScrollingBody::ScrollingBody(QWidget* contents, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("bodyScroller"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
