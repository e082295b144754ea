#pragma once

#include <QGroupBox>

namespace kinlume {

// A frame with a title around some of a form's controls; it cannot be
// checked, and lets every key through to the form around it. Qt's group box
// takes the keys that the platform theme says press a control, checkable or
// not; GNOME's theme (Qt's GTK theme) counts Return and Enter among them,
// and the form would never see the Enter that presses its "Exit".
class TitledBox : public QGroupBox {
public:
    TitledBox(const QString& title, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

}  // namespace kinlume
