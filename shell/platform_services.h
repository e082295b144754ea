#pragma once

#include <QDate>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace kinlume {

// The program's title, shown on every message box.
inline const QString kProgramTitle = QStringLiteral("Kinlume");
inline const QString kMainCaption = QStringLiteral("Kinlume v" KINLUME_VERSION);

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

class QtMessageBoxes final : public MessageBoxes {
public:
    QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                     QMessageBox::StandardButtons buttons) override;
};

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

// Today's date; tests set the clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
};

class SystemClock final : public Clock {
public:
    QDate Today() const override { return QDate::currentDate(); }
};

}  // namespace kinlume
