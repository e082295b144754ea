#pragma once

#include <QWidget>

class QLabel;

namespace kinlume {

// A value that a run fills in, with what it holds: a verdict or a sun sign
// under its heading, or a sentence about the pair, whose heading is not
// shown. Screen readers read it as one line, "Your Sun Sign: Leo", once.
class ResultLine : public QWidget {
    Q_OBJECT
public:
    // With no `headingName` the heading is not shown, only read.
    ResultLine(const QString& heading, const char* headingName, const char* valueName, QWidget* parent);
    QLabel* headingLabel() const { return headingLabel_; }
    QLabel* valueLabel() const { return valueLabel_; }
    void SetValue(const QString& value);
    // The line a screen reader reads: "Your Sun Sign: Leo".
    QString spokenText() const;

private:
    QString heading_;
    QLabel* headingLabel_ = nullptr;
    QLabel* valueLabel_ = nullptr;
};

}  // namespace kinlume
