/*
 * Builds the friendship input form and turns its entries into the friendship reading. The
 * constructor adds the user's details through the base form, a second block for the friend, and
 * the run button, then fixes the Tab order. The overrides give the base form the entries to check,
 * the name box to focus on a failure, the calculation that fills the shared ReadingsState, and the
 * result form that shows it.
 */
#include "readings/friendship/friendship_input_form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "formkit/look.h"
#include "formkit/name_box.h"
#include "formkit/tab_order.h"
#include "formkit/titled_box.h"
#include "readings/friendship/friendship_result_form.h"
#include "readings/friendship/friendship_rules.h"
#include "readings/reading_order.h"
#include "readings/readings_state.h"
#include "signs/sun_sign.h"

namespace kinlume {

// Both friendship forms carry the reading's title; each has its own object name.
FriendshipInputForm::FriendshipInputForm(FormServices& services, ReadingsState& state)
    : InputForm(services, {"Orvane Friendship Compatibility Test", "frmFriendshipCompatibilityTestMain",
                           "frmFriendshipCompatibilityTestDisplay", ReadingIndex(Reading::Friendship)}),
      state_(state) {
    auto* body = new TitledBox(QStringLiteral("Friendship Compatibility"), this);
    body->setObjectName(QStringLiteral("fraFriendshipCompatibility"));
    auto* layout = new QVBoxLayout(body);
    auto* welcome = new QLabel(QStringLiteral("Welcome to Orvane Friendship Compatibility Test"), body);
    welcome->setObjectName(QStringLiteral("Label12"));
    welcome->setFont(ProgramFont(11, true));
    auto* invitation = new QLabel(QStringLiteral("Take the test now and understand your friendship better! "), body);
    invitation->setObjectName(QStringLiteral("Label13"));
    layout->addWidget(welcome);
    layout->addWidget(invitation);

    // Adds the user's name box and date lists, which nameBox_ and yourDate_ hold for the tab order
    // and Entries().
    AddYourDetails(layout);
    QGridLayout* friends = AddPersonBlock(layout, "Frame3", QStringLiteral("Enter Your Friend's Details"));
    friendNameBox_ = AddNameRow(friends, 0, "Label9", "txtFriendName");
    friendDate_ = AddDateRow(friends, 1,
                             {"Label8", "Label11", "Label4", "Label10", "Friend's DOB", "cboFriendDate",
                              "cboFriendMonth", "cboFriendYear"},
                             this);

    QPushButton* run = FinishInputForm(body, layout, QStringLiteral("cmdCompatibilityWithFriend"),
                                       QStringLiteral("mnuGeCompatibilityWithFriend"),
                                       QStringLiteral("Get My Compatibility With My &Friend"));

    // The same order the focus test expects, wrapping from the exit button back to the name box.
    SetTabOrder({nameBox_, yourDate_.day, yourDate_.month, yourDate_.year, friendNameBox_, friendDate_.day,
                 friendDate_.month, friendDate_.year, run, exitButton_});
}

// The friend's date goes in the list of extra dates with its own message, so a bad friend's date
// gets its own wording.
EntryForm FriendshipInputForm::Entries() const {
    return {nameBox_->text().toStdString(), yourDate_.date(), friendNameBox_->text().toStdString(),
            {{friendDate_.date(), kFriendDateMessage}}};
}

// Only the friend's name failure is handled here; every other focus choice is left to the base
// form.
NameBox* FriendshipInputForm::NameBoxForFocus(FocusAfterFailure focus) const {
    return focus == FocusAfterFailure::FriendNameBox ? friendNameBox_ : InputForm::NameBoxForFocus(focus);
}

ResultForm* FriendshipInputForm::MakeResultForm() { return new FriendshipResultForm(services_, state_, this); }

// Both signs must be stored first: the verdict and the pair sentence read them back from the
// state, and either step leaves the state unchanged when a sign it needs is unknown.
void FriendshipInputForm::ComputeReading() {
    AssignSign(state_.YourSign, yourDate_.SunSign());
    AssignSign(state_.FriendSign, friendDate_.SunSign());
    ComputeFriendshipVerdict(state_);
    ComputeFriendshipPairSentence(state_);
}

}  // namespace kinlume
