/*
 * Builds and fills the sibling reading's result window. The constructor puts a verdict group box,
 * holding the compatibility label and the pair sentence, above two group boxes side by side for
 * the user and the sibling. It then hands the body to BuildResultFrame. ShowSiblingResult copies
 * the signs, sentence and verdict from a ReadingsState and looks up both profiles.
 */
#include "tests/sibling/sibling_result_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/widgets.h"
#include "tests/sibling/sibling_rules.h"

namespace kinlume {

frmSiblingCompatibilityTestDisplay::frmSiblingCompatibilityTestDisplay(FormServices& services, TestForm* inputForm)
    : ResultForm(services, QStringLiteral("frmSiblingCompatibilityTestDisplay"),
                 QStringLiteral("Orvane Sibling Compatibility Test"), UnloadOrder::SiblingResult, inputForm) {
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* verdict = new QGroupBox(QStringLiteral(" Level Of Compatibility"), body);
    verdict->setObjectName(QStringLiteral("fraSiblingResult"));
    auto* verdictColumn = new QVBoxLayout(verdict);
    lblSiblingCompatibility = AddHeadedValue(verdictColumn, "Label2", QStringLiteral("Compatibility With Your Sibling"),
                                             "lblSiblingCompatibility");
    // AddSentence returns the label that later shows SiblingPairSentence, under the heading given
    // here.
    lblCompatibilityResult =
        AddSentence(verdictColumn, "lblCompatibilityResult", QStringLiteral("About you and your sibling"));
    layout->addWidget(verdict);

    auto* profiles = new QHBoxLayout;
    auto* yours = new QGroupBox(QStringLiteral("Your Profile"), body);
    yours->setObjectName(QStringLiteral("Frame3"));
    auto* yourColumn = new QVBoxLayout(yours);
    lblYourSunSign = AddHeadedValue(yourColumn, "s", QStringLiteral("Your Sun Sign"), "lblYourSunSign");
    txtYourProfile = AddHeadedProfile(yourColumn, "Label9", QStringLiteral("Your Profile"), "txtYourProfile");
    auto* siblings = new QGroupBox(QStringLiteral("Sibling Profile"), body);
    siblings->setObjectName(QStringLiteral("Frame1"));
    auto* siblingColumn = new QVBoxLayout(siblings);
    lblYourSiblingSunSign =
        AddHeadedValue(siblingColumn, "Label3", QStringLiteral("Your Sibling's Sun Sign"), "lblYourSiblingSunSign");
    txtYourSiblingProfile =
        AddHeadedProfile(siblingColumn, "Label5", QStringLiteral("Your Sibling's Profile"), "txtYourSiblingProfile");
    profiles->addWidget(yours);
    profiles->addWidget(siblings);
    layout->addLayout(profiles);

    BuildResultFrame(body, BrandInFront::FullBrand);
    SetTabOrder({cmdBack, cmdExit, txtYourProfile, txtYourSiblingProfile});
}

void frmSiblingCompatibilityTestDisplay::ShowSiblingResult(const ReadingsState& state) {
    SetValue(lblYourSunSign, state.YourSign);
    // Both siblings' profiles come from ChildProfileText, the same child portraits the parent test
    // shows for the user. An unknown sign gives an empty optional.
    txtYourProfile->SetProfile(ChildProfileText(state.YourSign));
    SetValue(lblYourSiblingSunSign, state.SiblingSign);
    txtYourSiblingProfile->SetProfile(ChildProfileText(state.SiblingSign));
    // When ComputeSiblingResult did not know the pair, this is whatever sentence the state still
    // held from before.
    SetValue(lblCompatibilityResult, state.SiblingPairSentence);
    SetValue(lblSiblingCompatibility, state.SiblingCompatibility);
}

}  // namespace kinlume
