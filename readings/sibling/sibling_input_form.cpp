/*
 * Builds the sibling reading's entry form on the shared InputForm base and connects it to the
 * sibling rules. The constructor lays out the welcome text, the user's own details from the base
 * and a second date row for the sibling. The overrides supply what is validated (Entries), fill
 * the shared ReadingsState (ComputeReading) and make the form that shows it (MakeResultForm). The
 * state is held by reference, so the result form made here reads the very values ComputeReading
 * writes.
 */
#include "readings/sibling/sibling_input_form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "formkit/name_box.h"
#include "formkit/tab_order.h"
#include "formkit/titled_box.h"
#include "readings/reading_order.h"
#include "readings/readings_state.h"
#include "readings/sibling/sibling_result_form.h"
#include "readings/sibling/sibling_rules.h"
#include "signs/sun_sign.h"

namespace kinlume {

// Both sibling forms carry the reading's title; each has its own object name.
SiblingInputForm::SiblingInputForm(FormServices& services, ReadingsState& state)
    : InputForm(services, {"Orvane Sibling Compatibility Test", "frmSiblingCompatibilityTestMain",
                           "frmSiblingCompatibilityTestDisplay", ReadingIndex(Reading::Sibling)}),
      state_(state) {
    auto* body = new TitledBox(QStringLiteral("Sibling Compatibility"), this);
    body->setObjectName(QStringLiteral("fraSiblingCompatibility"));
    auto* layout = new QVBoxLayout(body);
    auto* welcome = new QLabel(
        QStringLiteral("Welcome to Orvane Sibling Compatibility Test. Take the test today and know the kind of "
                       "relationship you share with your brothers and sisters. Maybe knowing more about each other "
                       "will help you get along better with each other. "),
        body);
    welcome->setObjectName(QStringLiteral("Label4"));
    welcome->setWordWrap(true);
    layout->addWidget(welcome);

    AddYourDetails(layout);
    // The sibling's block gets its own grid, and its date row sits on the grid's first row; the
    // GUI tests find the lists by the object names given here, so renaming them breaks those
    // tests.
    QGridLayout* siblings = AddPersonBlock(layout, "Frame3", QStringLiteral("Enter Your Sibling Details"));
    siblingDate_ = AddDateRow(siblings, 0,
                              {"Label22", "Label20", "Label23", "Label21", "Sibling's DOB", "cboSiblingDate",
                               "cboSiblingMonth", "cboSiblingYear"},
                              this);

    // The run button returned here is needed for the tab order below; the menu entry's object name
    // and caption are passed along with it.
    QPushButton* run = FinishInputForm(body, layout, QStringLiteral("cmdCompatibilityWithSibling"),
                                       QStringLiteral("mnuGetMyCompatibilityWithSibling"),
                                       QStringLiteral("Get My Compatibility With My Brother / Sister"));

    // Unlike the other two forms, this one opens on "&Exit" and tabs through
    // its lists out of reading order; users of it know it that way.
    SetTabOrder({exitButton_, run, yourDate_.month, nameBox_, yourDate_.day, yourDate_.year, siblingDate_.year,
                 siblingDate_.day, siblingDate_.month});
}

// Matches the first entry of the tab order, so the form opens on Exit.
QWidget* SiblingInputForm::InitialFocus() const { return exitButton_; }

EntryForm SiblingInputForm::Entries() const {
    // The user's name and date come first, the third slot stays empty for this reading, and the
    // sibling's date carries the message shown when it is not a real date, such as 30 February.
    return {nameBox_->text().toStdString(), yourDate_.date(), std::nullopt, {{siblingDate_.date(), kSiblingDateMessage}}};
}

// The result form shares this form's state and gets this form as its input form.
ResultForm* SiblingInputForm::MakeResultForm() { return new SiblingResultForm(services_, state_, this); }

// Both signs are stored before ComputeSiblingResult runs, because it reads them from the state; if
// either is not one of the twelve, the verdict reads as very well and the previous pair sentence
// stays.
void SiblingInputForm::ComputeReading() {
    AssignSign(state_.YourSign, yourDate_.SunSign());
    AssignSign(state_.SiblingSign, siblingDate_.SunSign());
    ComputeSiblingResult(state_);
}

}  // namespace kinlume
