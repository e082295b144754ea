/*
 * Builds and fills the parent reading's result window. The constructor stacks three group boxes in
 * one column inside a body widget, then hands the body to BuildResultFrame. The first box holds
 * the two verdicts side by side, the second the father's and mother's signs and profiles in two
 * columns, and the third the user's own sign and profile as a child. ShowParentResult later copies
 * the verdicts and signs out of a ReadingsState and looks up each profile text by sign.
 */
#include "tests/parent/parent_result_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/widgets.h"
#include "tests/parent/parent_rules.h"
#include "tests/sibling/sibling_rules.h"

namespace kinlume {

frmParentCompatibilityTestDisplay::frmParentCompatibilityTestDisplay(FormServices& services, TestForm* inputForm)
    : ResultForm(services, QStringLiteral("frmParentCompatibilityTestDisplay"),
                 QStringLiteral("Orvane Parent Compatibility Test"), UnloadOrder::ParentResult, inputForm) {
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);

    fraParentResult = new QGroupBox(QStringLiteral("Level Of Compatibility"), body);
    fraParentResult->setObjectName(QStringLiteral("fraParentResult"));
    auto* verdicts = new QHBoxLayout(fraParentResult);
    auto* fatherVerdict = new QVBoxLayout;
    auto* motherVerdict = new QVBoxLayout;
    // Each AddHeadedValue or AddHeadedProfile call takes a layout, an object name for the heading,
    // the heading text and an object name for the value. It returns the widget that
    // ShowParentResult later fills.
    lblFatherCompatibility = AddHeadedValue(fatherVerdict, "Label4", QStringLiteral("Compatibility With Your Father"),
                                            "lblFatherCompatibility");
    lblMotherCompatibility = AddHeadedValue(motherVerdict, "Label5", QStringLiteral("Compatibility With Your Mother"),
                                            "lblMotherCompatibility");
    verdicts->addLayout(fatherVerdict);
    verdicts->addLayout(motherVerdict);
    layout->addWidget(fraParentResult);

    auto* parents = new QGroupBox(QStringLiteral("Parent Compatibility"), body);
    parents->setObjectName(QStringLiteral("Frame1"));
    auto* columns = new QHBoxLayout(parents);
    auto* fatherColumn = new QVBoxLayout;
    auto* motherColumn = new QVBoxLayout;
    // Sign labels are added before the profile boxes, so each parent's column reads sign first,
    // then profile.
    lblFatherSunSig = AddHeadedValue(fatherColumn, "Label6", QStringLiteral("Your Father's Sun Sign"), "lblFatherSunSig");
    lblMotherSunSig = AddHeadedValue(motherColumn, "Label3", QStringLiteral("Your Mother's Sun Sign"), "lblMotherSunSig");
    txtFatherProfile =
        AddHeadedProfile(fatherColumn, "txt", QStringLiteral("Your Father's Profile As A Parent"), "txtFatherProfile");
    txtMotherProfile =
        AddHeadedProfile(motherColumn, "Label2", QStringLiteral("Your Mother's Profile As A Parent"), "txtMotherProfile");
    columns->addLayout(fatherColumn);
    columns->addLayout(motherColumn);
    layout->addWidget(parents);

    auto* yours = new QGroupBox(QStringLiteral("Your Profile"), body);
    yours->setObjectName(QStringLiteral("Frame3"));
    auto* yourColumn = new QVBoxLayout(yours);
    lblYourSunSign = AddHeadedValue(yourColumn, "s", QStringLiteral("Your Sun Sign"), "lblYourSunSign");
    txtYourProfileAsAChild =
        AddHeadedProfile(yourColumn, "Label9", QStringLiteral("Your Profile As A Child"), "txtYourProfileAsAChild");
    layout->addWidget(yours);

    BuildResultFrame(body, BrandInFront::FullBrand);
    SetTabOrder({cmdBack, cmdExit, txtYourProfileAsAChild, txtFatherProfile, txtMotherProfile});
}

// The three profiles come from three lookups, all keyed by the sign strings in state. The user's
// comes from ChildProfileText, which the sibling test also uses, and the parents' come from
// FatherProfileText and MotherProfileText. Each lookup returns an optional, empty for an unknown
// sign, and that optional goes straight to SetProfile.
void frmParentCompatibilityTestDisplay::ShowParentResult(const ReadingsState& state) {
    SetValue(lblFatherCompatibility, state.FatherCompatibility);
    SetValue(lblMotherCompatibility, state.MotherCompatibility);
    SetValue(lblYourSunSign, state.YourSign);
    txtYourProfileAsAChild->SetProfile(ChildProfileText(state.YourSign));
    SetValue(lblFatherSunSig, state.FatherSign);
    txtFatherProfile->SetProfile(FatherProfileText(state.FatherSign));
    SetValue(lblMotherSunSig, state.MotherSign);
    txtMotherProfile->SetProfile(MotherProfileText(state.MotherSign));
    fraParentResult->raise();
}

}  // namespace kinlume
