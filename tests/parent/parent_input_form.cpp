/*
 * Builds the parent compatibility input form: a titled group with a wrapped welcome text, a block
 * for your name and date of birth, and a block for your father's and mother's dates of birth, with
 * the run button and its menu entry added by FinishInputForm. Entries hands the typed name and the
 * three dates to the shared input handling. ComputeAndFillResult stores each person's sun sign in
 * the shared ReadingsState, computes the parent result from that state, and shows it on the result
 * form.
 */
#include "tests/parent/parent_input_form.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/web_links.h"
#include "shell/widgets.h"
#include "signs/sun_sign.h"
#include "tests/parent/parent_result_form.h"
#include "tests/parent/parent_rules.h"

namespace kinlume {

frmParentCompatibilityTestMain::frmParentCompatibilityTestMain(FormServices& services)
    : InputForm(services, QStringLiteral("frmParentCompatibilityTestMain"),
                QStringLiteral("Orvane Parent Compatibility Test"), UnloadOrder::ParentInput) {
    auto* body = new QGroupBox(QStringLiteral("Parent Compatibility"), this);
    body->setObjectName(QStringLiteral("fraParentCompatibility"));
    auto* layout = new QVBoxLayout(body);
    auto* welcome = new QLabel(QStringLiteral("Welcome to Orvane Parent Compatibility Test. Take the test today and "
                                              "know the kind of relationship you share with your children or parents."),
                               body);
    welcome->setObjectName(QStringLiteral("Label4"));
    welcome->setWordWrap(true);
    layout->addWidget(welcome);

    QGridLayout* yours = AddPersonBlock(layout, "Frame1", QStringLiteral("Enter Your Details"));
    txtName = AddNameRow(yours, 0, "Label3", "txtName");
    you_ = AddDateRow(yours, 1, {"Label5", "Label7", "Label6", "Label1", "Date Of Birth", "cboDate", "cboMonth",
                                 "cboYear"});
    QGridLayout* parents = AddPersonBlock(layout, "Frame3", QStringLiteral("Enter Your Parent's Details"));
    father_ = AddDateRow(parents, 0, {"Label13", "Label16", "Label12", "Label15", "Father's DOB", "cboFatherDate",
                                      "cboFatherMonth", "cboFatherYear"});
    mother_ = AddDateRow(parents, 2, {"Label17", "Label19", "Label14", "Label18", "Mother's DOB", "cboMotherDate",
                                      "cboMotherMonth", "cboMotherYear"});

    cmdCompatibilityWithParent = FinishInputForm(
        body, layout, QStringLiteral("cmdCompatibilityWithParent"), QStringLiteral("mnuGetCompatibility"),
        QStringLiteral("Get My Compatibility With My &Parents"),
        &frmParentCompatibilityTestMain::cmdCompatibilityWithParent_Click);
    // The mother's "Month" heading looks like the others but opens the
    // co-branding page.
    connect(findChild<LinkLabel*>(QStringLiteral("Label19")), &LinkLabel::clicked, this,
            &frmParentCompatibilityTestMain::Label19_Click);

    // The tab order follows the form from top to bottom: the name, then day, month and year for
    // you, your father and your mother, and last the run and exit buttons.
    SetTabOrder({txtName, you_.day, you_.month, you_.year, father_.day, father_.month, father_.year, mother_.day,
                 mother_.month, mother_.year, cmdCompatibilityWithParent, cmdExit});
}

// The name field, first in the tab order, takes the focus when the form opens.
QWidget* frmParentCompatibilityTestMain::InitialFocus() const { return txtName; }

void frmParentCompatibilityTestMain::cmdCompatibilityWithParent_Click() { RunTest(); }

void frmParentCompatibilityTestMain::Label19_Click() { GoToCoBrandInfo(); }

// The third entry stays empty for this form, and each parent's date is paired with its own
// message.
EntryForm frmParentCompatibilityTestMain::Entries() const {
    return {txtName->text().toStdString(),
            you_.date(),
            std::nullopt,
            {{father_.date(), kFatherDateMessage}, {mother_.date(), kMotherDateMessage}}};
}

// The result form is created with the same services and with this form as its parent.
TestForm* frmParentCompatibilityTestMain::MakeResultForm() {
    return new frmParentCompatibilityTestDisplay(services_, this);
}

// The three signs must be in the state before ComputeParentResult runs, since the result is
// computed from that state and the result form is filled from it.
TestForm* frmParentCompatibilityTestMain::ComputeAndFillResult() {
    ReadingsState& state = services_.state;
    AssignSign(state.YourSign, you_.SunSign());
    AssignSign(state.FatherSign, father_.SunSign());
    AssignSign(state.MotherSign, mother_.SunSign());
    ComputeParentResult(state);
    auto* result = LoadedResultForm(result_);
    result->ShowParentResult(state);
    return result;
}

}  // namespace kinlume
