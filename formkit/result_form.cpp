#include "formkit/result_form.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "formkit/look.h"
#include "formkit/profile_box.h"
#include "formkit/qt_text.h"
#include "formkit/result_line.h"

namespace kinlume {

ResultForm::ResultForm(FormServices& services, ReadingForm* inputForm)
    : ReadingForm(services, inputForm->identity(), Kind::Result), inputForm_(inputForm) {
    backButton_ = CreateButton(QStringLiteral("cmdBack"), QStringLiteral("&Back"));
    backAction_ = CreateAction(QStringLiteral("mnuFileBack"), QStringLiteral("&Back"));
    connect(backButton_, &QPushButton::clicked, this, &ResultForm::GoBack);
    connect(backAction_, &QAction::triggered, this, &ResultForm::GoBack);
}

void ResultForm::BuildResultFrame(QWidget* body, BrandInFront front) {
    CreateMenus({backAction_});
    BuildFrame(body, front, {backButton_});
}

void ResultForm::GoBack() {
    // The input form is back before this form goes, so that the focus moves
    // straight to the control it had, and nowhere on the way.
    if (inputForm_ && !inputForm_->isUnloading()) inputForm_->ShowForm();
    Unload();
}

ResultLine* ResultForm::AddResultLine(QBoxLayout* into, const char* headingName, const QString& heading,
                                        const char* valueName) {
    auto* line = new ResultLine(heading, headingName, valueName, this);
    QLabel* headingLabel = line->headingLabel();
    headingLabel->setFont(ProgramFont(9, true));
    headingLabel->setAlignment(Qt::AlignCenter);
    QLabel* value = line->valueLabel();
    value->setText(QLatin1String(valueName));
    value->setAlignment(Qt::AlignCenter);
    // Values are a word or a line. A label that may wrap is measured anew
    // for every width its layout tries, on every run.
    value->setFont(ProgramFont(9));
    FollowScheme(value, colours::kValue);
    into->addWidget(line);
    return line;
}

ProfileBox* ResultForm::AddHeadedProfile(QBoxLayout* into, const char* headingName, const QString& heading,
                                         const char* boxName) {
    auto* headingLabel = new QLabel(heading, this);
    headingLabel->setObjectName(QLatin1String(headingName));
    headingLabel->setFont(ProgramFont(9, true));
    headingLabel->setAlignment(Qt::AlignCenter);
    auto* box = new ProfileBox(QLatin1String(boxName), services_.clipboardGuard, this);
    // Filled before the form is shown; laid out once it is (see showEvent).
    box->HoldTextUntilShown();
    box->setAccessibleName(heading);
    headingLabel->setBuddy(box);
    box->setMinimumWidth(TwipsToPixels(4200, this));
    box->SetFullHeight(TwipsToPixels(2000, this));
    into->addWidget(headingLabel);
    into->addWidget(box);
    return box;
}

ResultLine* ResultForm::AddSentence(QBoxLayout* into, const char* objectName, const QString& whatItHolds) {
    auto* line = new ResultLine(whatItHolds, nullptr, objectName, this);
    QLabel* sentence = line->valueLabel();
    sentence->setWordWrap(true);
    sentence->setAlignment(Qt::AlignCenter);
    sentence->setFont(ProgramFont(9, true));
    sentence->setMinimumHeight(TwipsToPixels(600, this));
    into->addWidget(line);
    return line;
}

void ResultForm::SetValue(ResultLine* line, std::string_view value) { line->SetValue(ToQString(value)); }

QWidget* ResultForm::InitialFocus() const { return backButton_; }

void ResultForm::showEvent(QShowEvent* event) {
    ReadingForm::showEvent(event);
    for (ProfileBox* box : findChildren<ProfileBox*>()) box->ShowPendingProfile();
}

}  // namespace kinlume
