#pragma once

#include "formkit/message_boxes.h"

namespace kinlume {

// The real dialogs, titled with the program's name.
class QtMessageBoxes final : public MessageBoxes {
public:
    QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                     QMessageBox::StandardButtons buttons) override;
};

}  // namespace kinlume
