/*
 * Builds the form where the user enters their own and a friend's name and date of birth, and turns
 * a run into the friendship reading. The constructor stacks a welcome caption and two person
 * blocks, each with a name row and a row of date lists, then hands the group box to
 * FinishInputForm, which adds the run button and its menu entry. The overrides give InputForm the
 * entries to check, the name box to focus after a failed check, and a new result form.
 * ComputeAndFillResult writes both sun signs into the shared ReadingsState and computes from them
 * in a fixed order.
 */
#include "tests/friendship/friendship_input_form.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/widgets.h"
#include "signs/sun_sign.h"
#include "tests/friendship/friendship_result_form.h"
#include "tests/friendship/friendship_rules.h"

namespace kinlume {

frmFriendshipCompatibilityTestMain::frmFriendshipCompatibilityTestMain(FormServices& services)
    : InputForm(services, QStringLiteral("frmFriendshipCompatibilityTestMain"),
                QStringLiteral("Orvane Friendship Compatibility Test"), UnloadOrder::FriendshipInput) {
    auto* body = new QGroupBox(QStringLiteral("Friendship Compatibility"), this);
    body->setObjectName(QStringLiteral("fraFriendshipCompatibility"));
    auto* layout = new QVBoxLayout(body);
    auto* welcome = new QLabel(QStringLiteral("Welcome to Orvane Friendship Compatibility Test"), body);
    welcome->setObjectName(QStringLiteral("Label12"));
    welcome->setFont(ProgramFont(11, true));
    auto* invitation = new QLabel(QStringLiteral("Take the test now and understand your friendship better! "), body);
    invitation->setObjectName(QStringLiteral("Label13"));
    layout->addWidget(welcome);
    layout->addWidget(invitation);

    // Each person block is a grid: row 0 holds the name box and row 1 the day, month and year
    // lists, named by the strings passed in.
    QGridLayout* yours = AddPersonBlock(layout, "Frame1", QStringLiteral("Enter Your Details"));
    txtName = AddNameRow(yours, 0, "Label3", "txtName");
    you_ = AddDateRow(yours, 1, {"Label5", "Label7", "Label6", "Label1", "Date Of Birth", "cboDate", "cboMonth",
                                 "cboYear"});
    QGridLayout* friends = AddPersonBlock(layout, "Frame3", QStringLiteral("Enter Your Friend's Details"));
    txtFriendName = AddNameRow(friends, 0, "Label9", "txtFriendName");
    friend_ = AddDateRow(friends, 1, {"Label8", "Label11", "Label4", "Label10", "Friend's DOB", "cboFriendDate",
                                      "cboFriendMonth", "cboFriendYear"});

    // The "&Friend" caption gives the button an Alt+F mnemonic, and the button and the menu entry
    // both call cmdCompatibilityWithFriend_Click.
    cmdCompatibilityWithFriend = FinishInputForm(
        body, layout, QStringLiteral("cmdCompatibilityWithFriend"), QStringLiteral("mnuGeCompatibilityWithFriend"),
        QStringLiteral("Get My Compatibility With My &Friend"),
        &frmFriendshipCompatibilityTestMain::cmdCompatibilityWithFriend_Click);

    // Tab runs through the user's entries, then the friend's, then the run button and "&Exit", in
    // the order the form shows them.
    SetTabOrder({txtName, you_.day, you_.month, you_.year, txtFriendName, friend_.day, friend_.month, friend_.year,
                 cmdCompatibilityWithFriend, cmdExit});
}

QWidget* frmFriendshipCompatibilityTestMain::InitialFocus() const { return txtName; }

// The button and the menu entry meet here, so both start the same run.
void frmFriendshipCompatibilityTestMain::cmdCompatibilityWithFriend_Click() { RunTest(); }

EntryForm frmFriendshipCompatibilityTestMain::Entries() const {
    // Both names and the user's date fill the fixed fields; the friend's date goes in the list of
    // further dates together with kFriendDateMessage.
    return {txtName->text().toStdString(), you_.date(), txtFriendName->text().toStdString(),
            {{friend_.date(), kFriendDateMessage}}};
}

NameBox* frmFriendshipCompatibilityTestMain::NameBoxForFocus(FocusAfterFailure focus) const {
    // Only the friend's name box is picked here; every other focus target falls back to
    // InputForm's choice.
    return focus == FocusAfterFailure::FriendNameBox ? txtFriendName : InputForm::NameBoxForFocus(focus);
}

TestForm* frmFriendshipCompatibilityTestMain::MakeResultForm() {
    // The result form gets this form as its input form and shares the same services.
    return new frmFriendshipCompatibilityTestDisplay(services_, this);
}

// Both signs must be assigned before the verdict is computed. The pair sentence is computed after
// the profiles are shown and before ShowCompatibility, which displays it. result_ is a QPointer,
// so it reads as null once its form has been deleted.
TestForm* frmFriendshipCompatibilityTestMain::ComputeAndFillResult() {
    ReadingsState& state = services_.state;
    AssignSign(state.YourSign, you_.SunSign());
    AssignSign(state.FriendSign, friend_.SunSign());
    ComputeFriendshipVerdict(state);
    auto* result = LoadedResultForm(result_);
    result->ShowProfiles(state);
    ComputeFriendshipPairSentence(state);
    result->ShowCompatibility(state);
    return result;
}

}  // namespace kinlume
