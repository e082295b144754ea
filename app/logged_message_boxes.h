#pragma once

#include "formkit/message_boxes.h"

namespace kinlume {

// For unattended runs of the real program (its own black-box tests): instead
// of showing a box, appends the message to a file and answers No (or OK).
class LoggedMessageBoxes final : public MessageBoxes {
public:
    explicit LoggedMessageBoxes(QString logFile) : logFile_(std::move(logFile)) {}
    QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                     QMessageBox::StandardButtons buttons) override;

private:
    QString logFile_;
};

}  // namespace kinlume
