/*
 * Builds the parent reading's result page and fills it from the shared ReadingsState. The
 * constructor stacks three titled boxes: the two verdicts side by side, the father's and mother's
 * sign and profile in two columns, and the user's sign and profile as a child. The labels and
 * profile boxes it creates are kept as members. ShowReading copies the computed texts into them
 * and looks up each profile for its sign. Because ShowReading reads the state on every call,
 * running the reading again after going back shows the new results.
 */
#include "readings/parent/parent_result_form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "formkit/profile_box.h"
#include "formkit/tab_order.h"
#include "formkit/titled_box.h"
#include "readings/child_profiles.h"
#include "readings/parent/parent_rules.h"
#include "readings/readings_state.h"

namespace kinlume {

ParentResultForm::ParentResultForm(FormServices& services, const ReadingsState& state, ReadingForm* inputForm)
    : ResultForm(services, inputForm), state_(state) {
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    // Zero margins on the inner body leave the spacing to the frame that BuildResultFrame adds.
    layout->setContentsMargins(0, 0, 0, 0);

    // The verdict box is kept as a member so ShowReading can raise it.
    verdicts_ = new TitledBox(QStringLiteral("Level Of Compatibility"), body);
    verdicts_->setObjectName(QStringLiteral("fraParentResult"));
    auto* verdictRow = new QHBoxLayout(verdicts_);
    auto* fatherVerdict = new QVBoxLayout;
    auto* motherVerdict = new QVBoxLayout;
    // Each verdict gets its own vertical layout, so the father's heading and value form one column
    // beside the mother's.
    fatherVerdict_ = AddResultLine(fatherVerdict, "Label4", QStringLiteral("Compatibility With Your Father"),
                                            "lblFatherCompatibility");
    motherVerdict_ = AddResultLine(motherVerdict, "Label5", QStringLiteral("Compatibility With Your Mother"),
                                            "lblMotherCompatibility");
    verdictRow->addLayout(fatherVerdict);
    verdictRow->addLayout(motherVerdict);
    layout->addWidget(verdicts_);

    auto* parents = new TitledBox(QStringLiteral("Parent Compatibility"), body);
    parents->setObjectName(QStringLiteral("Frame1"));
    auto* columns = new QHBoxLayout(parents);
    auto* fatherColumn = new QVBoxLayout;
    auto* motherColumn = new QVBoxLayout;
    fatherSign_ = AddResultLine(fatherColumn, "Label6", QStringLiteral("Your Father's Sun Sign"), "lblFatherSunSig");
    motherSign_ = AddResultLine(motherColumn, "Label3", QStringLiteral("Your Mother's Sun Sign"), "lblMotherSunSig");
    // The heading's object name "txt" is used as it stands; the box's own name, txtFatherProfile,
    // is the one the form test reads.
    fatherProfile_ =
        AddHeadedProfile(fatherColumn, "txt", QStringLiteral("Your Father's Profile As A Parent"), "txtFatherProfile");
    motherProfile_ = AddHeadedProfile(motherColumn, "Label2", QStringLiteral("Your Mother's Profile As A Parent"),
                                      "txtMotherProfile");
    columns->addLayout(fatherColumn);
    columns->addLayout(motherColumn);
    layout->addWidget(parents);

    auto* yours = new TitledBox(QStringLiteral("Your Profile"), body);
    yours->setObjectName(QStringLiteral("Frame3"));
    auto* yourColumn = new QVBoxLayout(yours);
    yourSign_ = AddResultLine(yourColumn, "s", QStringLiteral("Your Sun Sign"), "lblYourSunSign");
    yourProfile_ =
        AddHeadedProfile(yourColumn, "Label9", QStringLiteral("Your Profile As A Child"), "txtYourProfileAsAChild");
    layout->addWidget(yours);

    // BuildResultFrame wraps the three boxes in the result form's frame with the full brand.
    BuildResultFrame(body, BrandInFront::FullBrand);
    // Focus goes from Back and Exit to the three profile boxes, the user's first.
    SetTabOrder({backButton_, exitButton_, yourProfile_, fatherProfile_, motherProfile_});
}

// Each profile lookup returns nothing for an unknown sign, and that empty optional is passed
// straight to SetProfile. The father and mother profiles come from separate tables, so parents
// with the same sign get different texts.
void ParentResultForm::ShowReading() {
    SetValue(fatherVerdict_, state_.FatherCompatibility);
    SetValue(motherVerdict_, state_.MotherCompatibility);
    SetValue(yourSign_, state_.YourSign);
    yourProfile_->SetProfile(ChildProfileText(state_.YourSign));
    SetValue(fatherSign_, state_.FatherSign);
    fatherProfile_->SetProfile(FatherProfileText(state_.FatherSign));
    SetValue(motherSign_, state_.MotherSign);
    motherProfile_->SetProfile(MotherProfileText(state_.MotherSign));
    // Raising moves the verdict box above its siblings and to the end of the parent's children
    // list; parent_forms_test checks that.
    verdicts_->raise();
}

}  // namespace kinlume
