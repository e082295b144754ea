/*
 * Lays out the sibling reading's result: a verdict box with the compatibility line and pair
 * sentence, above two side-by-side profile boxes, one for the user and one for the sibling. The
 * constructor only builds widgets and keeps pointers to the lines it will fill later. ShowReading
 * copies the signs, profiles and sentences from the shared state, which this form reads but never
 * writes, so it shows whatever the input form last computed.
 */
#include "readings/sibling/sibling_result_form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "formkit/profile_box.h"
#include "formkit/tab_order.h"
#include "formkit/titled_box.h"
#include "readings/child_profiles.h"
#include "readings/readings_state.h"

namespace kinlume {

SiblingResultForm::SiblingResultForm(FormServices& services, const ReadingsState& state, ReadingForm* inputForm)
    : ResultForm(services, inputForm), state_(state) {
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);

    // The leading space in the title is kept because the GUI test compares it exactly.
    auto* verdict = new TitledBox(QStringLiteral(" Level Of Compatibility"), body);
    verdict->setObjectName(QStringLiteral("fraSiblingResult"));
    auto* verdictColumn = new QVBoxLayout(verdict);
    verdict_ = AddResultLine(verdictColumn, "Label2", QStringLiteral("Compatibility With Your Sibling"),
                              "lblSiblingCompatibility");
    pairSentence_ =
        AddSentence(verdictColumn, "lblCompatibilityResult", QStringLiteral("About you and your sibling"));
    layout->addWidget(verdict);

    auto* profiles = new QHBoxLayout;
    auto* yours = new TitledBox(QStringLiteral("Your Profile"), body);
    yours->setObjectName(QStringLiteral("Frame3"));
    auto* yourColumn = new QVBoxLayout(yours);
    // The last object name on each line, such as "lblYourSunSign", is the one the GUI test finds
    // the shown value by.
    yourSign_ = AddResultLine(yourColumn, "s", QStringLiteral("Your Sun Sign"), "lblYourSunSign");
    yourProfile_ = AddHeadedProfile(yourColumn, "Label9", QStringLiteral("Your Profile"), "txtYourProfile");
    auto* siblings = new TitledBox(QStringLiteral("Sibling Profile"), body);
    siblings->setObjectName(QStringLiteral("Frame1"));
    auto* siblingColumn = new QVBoxLayout(siblings);
    siblingSign_ =
        AddResultLine(siblingColumn, "Label3", QStringLiteral("Your Sibling's Sun Sign"), "lblYourSiblingSunSign");
    siblingProfile_ =
        AddHeadedProfile(siblingColumn, "Label5", QStringLiteral("Your Sibling's Profile"), "txtYourSiblingProfile");
    profiles->addWidget(yours);
    profiles->addWidget(siblings);
    layout->addLayout(profiles);

    BuildResultFrame(body, BrandInFront::FullBrand);
    // Tab order covers Back, Exit and the two profile boxes; the result lines are left out of it.
    SetTabOrder({backButton_, exitButton_, yourProfile_, siblingProfile_});
}

void SiblingResultForm::ShowReading() {
    SetValue(yourSign_, state_.YourSign);
    // ChildProfileText gives nothing for a name outside the twelve signs, as the rules test
    // checks, and its result goes to SetProfile as it is.
    yourProfile_->SetProfile(ChildProfileText(state_.YourSign));
    SetValue(siblingSign_, state_.SiblingSign);
    siblingProfile_->SetProfile(ChildProfileText(state_.SiblingSign));
    // When either sign was unknown, this may be a sentence left from an earlier run, since
    // ComputeSiblingResult keeps the old one then.
    SetValue(pairSentence_, state_.SiblingPairSentence);
    SetValue(verdict_, state_.SiblingCompatibility);
}

}  // namespace kinlume
