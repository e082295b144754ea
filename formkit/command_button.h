#pragma once

#include <QPushButton>

namespace kinlume {

// A reading form's command button. Enter presses it while it has the focus,
// whatever the style: some styles (Breeze among them) take Enter away from
// every button inside a dialog that is not a window of its own, which a form
// inside the multiple-document area is, and the form would then hand Enter
// to "&Exit".
class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

}  // namespace kinlume
