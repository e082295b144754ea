/*
 * Builds the sibling test's input window and turns its entries into a reading. The constructor
 * stacks a welcome text, the user's name and date rows and the sibling's date row. FinishInputForm
 * then adds a button and a menu entry wired to cmdCompatibilityWithSibling_Click, which only calls
 * RunTest. Entries reports what was typed, and MakeResultForm creates the display.
 * ComputeAndFillResult writes both signs into the shared ReadingsState, computes the verdict and
 * shows it.
 */
#include "tests/sibling/sibling_input_form.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/widgets.h"
#include "signs/sun_sign.h"
#include "tests/sibling/sibling_result_form.h"
#include "tests/sibling/sibling_rules.h"

namespace kinlume {

frmSiblingCompatibilityTestMain::frmSiblingCompatibilityTestMain(FormServices& services)
    : InputForm(services, QStringLiteral("frmSiblingCompatibilityTestMain"),
                QStringLiteral("Orvane Sibling Compatibility Test"), UnloadOrder::SiblingInput) {
    auto* body = new QGroupBox(QStringLiteral("Sibling Compatibility"), this);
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

    QGridLayout* yours = AddPersonBlock(layout, "Frame1", QStringLiteral("Enter Your Details"));
    txtName = AddNameRow(yours, 0, "Label3", "txtName");
    you_ = AddDateRow(yours, 1, {"Label5", "Label7", "Label6", "Label1", "Date Of Birth", "cboDate", "cboMonth",
                                 "cboYear"});
    QGridLayout* siblings = AddPersonBlock(layout, "Frame3", QStringLiteral("Enter Your Sibling Details"));
    sibling_ = AddDateRow(siblings, 0, {"Label22", "Label20", "Label23", "Label21", "Sibling's DOB",
                                        "cboSiblingDate", "cboSiblingMonth", "cboSiblingYear"});

    cmdCompatibilityWithSibling = FinishInputForm(
        body, layout, QStringLiteral("cmdCompatibilityWithSibling"), QStringLiteral("mnuGetMyCompatibilityWithSibling"),
        QStringLiteral("Get My Compatibility With My Brother / Sister"),
        &frmSiblingCompatibilityTestMain::cmdCompatibilityWithSibling_Click);

    // This form has always opened on "&Exit" and tabbed in this order.
    SetTabOrder({cmdExit, cmdCompatibilityWithSibling, you_.month, txtName, you_.day, you_.year, sibling_.year,
                 sibling_.day, sibling_.month});
}

// This matches the first widget in the tab order set in the constructor.
QWidget* frmSiblingCompatibilityTestMain::InitialFocus() const { return cmdExit; }

void frmSiblingCompatibilityTestMain::cmdCompatibilityWithSibling_Click() { RunTest(); }

EntryForm frmSiblingCompatibilityTestMain::Entries() const {
    // The third field is left empty for this test. The sibling's date goes in a one-entry list,
    // paired with kSiblingDateMessage.
    return {txtName->text().toStdString(), you_.date(), std::nullopt, {{sibling_.date(), kSiblingDateMessage}}};
}

TestForm* frmSiblingCompatibilityTestMain::MakeResultForm() {
    return new frmSiblingCompatibilityTestDisplay(services_, this);
}

TestForm* frmSiblingCompatibilityTestMain::ComputeAndFillResult() {
    // Both signs must be written before ComputeSiblingResult reads them. The display is filled
    // only after the verdict and the sentence are set.
    ReadingsState& state = services_.state;
    AssignSign(state.YourSign, you_.SunSign());
    AssignSign(state.SiblingSign, sibling_.SunSign());
    ComputeSiblingResult(state);
    // result_ is a QPointer, so it reads as null once the display it pointed to has been deleted.
    auto* result = LoadedResultForm(result_);
    result->ShowSiblingResult(state);
    return result;
}

}  // namespace kinlume
