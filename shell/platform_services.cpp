#include "shell/platform_services.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include "shell/pictures.h"

namespace kinlume {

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

namespace kinlume {

QMessageBox::StandardButton LoggedMessageBoxes::Show(QWidget*, const QString& text,
                                                     QMessageBox::StandardButtons buttons) {
    QFile log(logFile_);
    if (log.open(QIODevice::Append | QIODevice::Text)) log.write(text.toUtf8() + '\n');
    return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
}

}  // namespace kinlume
