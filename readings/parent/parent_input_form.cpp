/*
 * Builds the parent reading's input form and connects it to the shared ReadingsState. The
 * constructor lays out a welcome text, the user's own details and a block with the father's and
 * mother's date rows. It also adds the run button, turns the mother's Month heading into a link
 * and fixes the tab order. Entries hands InputForm the typed name and all three dates; each parent
 * date is paired with the message shown when that date is wrong. ComputeReading writes the three
 * sun signs into the state before working out the verdicts. MakeResultForm builds a result form
 * that reads that same state.
 */
#include "readings/parent/parent_input_form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "formkit/link_label.h"
#include "formkit/name_box.h"
#include "formkit/tab_order.h"
#include "formkit/titled_box.h"
#include "formkit/web_links.h"
#include "readings/parent/parent_result_form.h"
#include "readings/parent/parent_rules.h"
#include "readings/reading_order.h"
#include "readings/readings_state.h"
#include "signs/sun_sign.h"

namespace kinlume {

// Both parent forms carry the reading's title; each has its own object name.
ParentInputForm::ParentInputForm(FormServices& services, ReadingsState& state)
    : InputForm(services, {"Orvane Parent Compatibility Test", "frmParentCompatibilityTestMain",
                           "frmParentCompatibilityTestDisplay", ReadingIndex(Reading::Parent)}),
      state_(state) {
    // Everything the user enters goes inside this titled box; FinishInputForm is given the box and
    // its layout at the end.
    auto* body = new TitledBox(QStringLiteral("Parent Compatibility"), this);
    body->setObjectName(QStringLiteral("fraParentCompatibility"));
    auto* layout = new QVBoxLayout(body);
    auto* welcome = new QLabel(QStringLiteral("Welcome to Orvane Parent Compatibility Test. Take the test today and "
                                              "know the kind of relationship you share with your children or parents."),
                               body);
    welcome->setObjectName(QStringLiteral("Label4"));
    welcome->setWordWrap(true);
    layout->addWidget(welcome);

    AddYourDetails(layout);
    // AddPersonBlock returns a grid, and the two date rows are placed in it starting at rows 0 and
    // 2.
    QGridLayout* parents = AddPersonBlock(layout, "Frame3", QStringLiteral("Enter Your Parent's Details"));
    // The names are four headings, the row caption and the day, month and year combo names. The
    // second heading is the Month heading, as Label19 for the mother shows below.
    fatherDate_ = AddDateRow(parents, 0,
                             {"Label13", "Label16", "Label12", "Label15", "Father's DOB", "cboFatherDate",
                              "cboFatherMonth", "cboFatherYear"},
                             this);
    motherDate_ = AddDateRow(parents, 2,
                             {"Label17", "Label19", "Label14", "Label18", "Mother's DOB", "cboMotherDate",
                              "cboMotherMonth", "cboMotherYear"},
                             this);

    // Passes the run button's object name, a menu entry name and a caption whose '&' sets Alt+P as
    // the shortcut. It returns the button so the tab order can include it.
    QPushButton* run = FinishInputForm(body, layout, QStringLiteral("cmdCompatibilityWithParent"),
                                       QStringLiteral("mnuGetCompatibility"),
                                       QStringLiteral("Get My Compatibility With My &Parents"));
    // The mother's "Month" heading looks like the others but opens the
    // co-branding page.
    auto* monthHeading = findChild<LinkLabel*>(QStringLiteral("Label19"));
    monthHeading->setLink(true);
    connect(monthHeading, &LinkLabel::clicked, this, GoToCoBrandInfo);

    // This focus cycle is the one parent_forms_test checks in both directions.
    SetTabOrder({nameBox_, yourDate_.day, yourDate_.month, yourDate_.year, fatherDate_.day, fatherDate_.month,
                 fatherDate_.year, motherDate_.day, motherDate_.month, motherDate_.year, run, exitButton_});
}

// Listing the father's date ahead of the mother's is why a wrong father date is reported before a
// wrong mother date when both are wrong.
EntryForm ParentInputForm::Entries() const {
    return {nameBox_->text().toStdString(),
            yourDate_.date(),
            std::nullopt,
            {{fatherDate_.date(), kFatherDateMessage}, {motherDate_.date(), kMotherDateMessage}}};
}

// The result form gets the same ReadingsState that ComputeReading fills, plus this form as its
// input form.
ResultForm* ParentInputForm::MakeResultForm() { return new ParentResultForm(services_, state_, this); }

// The signs must be stored first, because ComputeParentResult reads YourSign, FatherSign and
// MotherSign from the state. If YourSign is not a known sign, the verdicts from any earlier run
// stay in place.
void ParentInputForm::ComputeReading() {
    AssignSign(state_.YourSign, yourDate_.SunSign());
    AssignSign(state_.FatherSign, fatherDate_.SunSign());
    AssignSign(state_.MotherSign, motherDate_.SunSign());
    ComputeParentResult(state_);
}

}  // namespace kinlume
