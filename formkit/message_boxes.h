#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace kinlume {

// Modal message boxes with the program's title. The program uses the real
// dialogs; tests script the answers.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                             QMessageBox::StandardButtons buttons) = 0;

    // An information box with a single OK button.
    void Inform(QWidget* parent, const QString& text) { Show(parent, text, QMessageBox::Ok); }
};

}  // namespace kinlume
