#include "formkit/result_line.h"

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>

#include "formkit/result_line_accessible.h"

namespace kinlume {

ResultLine::ResultLine(const QString& heading, const char* headingName, const char* valueName, QWidget* parent)
    : QWidget(parent), heading_(heading) {
    InstallResultLineAccessibility();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (headingName) {
        headingLabel_ = new QLabel(heading, this);
        headingLabel_->setObjectName(QLatin1String(headingName));
        layout->addWidget(headingLabel_);
    }
    valueLabel_ = new QLabel(this);
    valueLabel_->setObjectName(QLatin1String(valueName));
    layout->addWidget(valueLabel_);
}

void ResultLine::SetValue(const QString& value) {
    valueLabel_->setText(value);
    // The form's layout measures the line anew, not only the value in it.
    updateGeometry();
    // Screen readers keep the line they were last told.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString ResultLine::spokenText() const { return heading_ + QStringLiteral(": ") + valueLabel_->text(); }

}  // namespace kinlume
