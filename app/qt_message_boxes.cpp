#include "app/qt_message_boxes.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include "app/pictures.h"

namespace kinlume {

namespace {

// The program's title, shown on every message box.
const QString kProgramTitle = QStringLiteral("Kinlume");

}  // namespace

QMessageBox::StandardButton QtMessageBoxes::Show(QWidget* parent, const QString& text,
                                                 QMessageBox::StandardButtons buttons) {
    // A lone carriage return separates lines in the program's messages.
    QString shown = text;
    shown.replace(QRegularExpression(QStringLiteral("\r(?!\n)")), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Information, kProgramTitle, shown, buttons, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    // A box shown before the main window's first frame comes before the
    // program's icon is set.
    if (QGuiApplication::windowIcon().isNull()) box.setWindowIcon(ProgramIcon());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace kinlume
