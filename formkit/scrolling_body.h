#pragma once

#include <QScrollArea>

namespace kinlume {

// The body of a reading form. It is as large as its contents ask, unless the
// main window is too low for the whole form: then it takes the height it is
// given and its contents scroll inside it, so that the form's bands with the
// command buttons stay in view.
class ScrollingBody : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollingBody(QWidget* contents, QWidget* parent);
    // The most height the body may take; nothing limits it by default.
    void SetHeightLimit(int height);
    bool IsLimited() const { return heightLimit_ < QWIDGETSIZE_MAX; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int heightLimit_ = QWIDGETSIZE_MAX;
};

}  // namespace kinlume
