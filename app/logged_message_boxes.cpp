/*
 * Appends each message box's text as one UTF-8 line to the log file, and shows no box.
 */
#include "app/logged_message_boxes.h"

#include <QFile>

namespace kinlume {

QMessageBox::StandardButton LoggedMessageBoxes::Show(QWidget*, const QString& text,
                                                     QMessageBox::StandardButtons buttons) {
    QFile log(logFile_);
    if (log.open(QIODevice::Append | QIODevice::Text)) log.write(text.toUtf8() + '\n');
    // A button set holding No is answered No; any other set gets Ok.
    return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
}

}  // namespace kinlume
