#pragma once

#include <QPointer>

#include "formkit/birth_date_lists.h"
#include "formkit/form_reserve.h"
#include "formkit/reading_form.h"
#include "signs/person_entry.h"

class QBoxLayout;
class QGridLayout;
class QVBoxLayout;

namespace kinlume {

class NameBox;
class ResultForm;

// The input forms' shared part: the user's own details, the other person
// blocks, validation and the run that leads to the result form.
class InputForm : public ReadingForm {
    Q_OBJECT
public:
    InputForm(FormServices& services, const FormIdentity& identity);
    // Checks the entries; on failure shows the message, moves the focus where
    // the check says and returns false.
    bool ValidateEntries();
    // Validates, computes the reading, fills the result form and swaps this
    // form for it.
    void RunReading();

protected:
    // "Enter Your Details": the user's name and date of birth, alike on every
    // input form.
    void AddYourDetails(QVBoxLayout* into);
    // A framed person block with its grid.
    QGridLayout* AddPersonBlock(QVBoxLayout* into, const char* frameName, const QString& caption);
    // Adds "Name" and its box as row `row` of a person block.
    NameBox* AddNameRow(QGridLayout* grid, int row, const char* labelName, const char* boxName);
    // Adds the run button at the foot of the body and the File menu entry
    // that does the same, then lays the form out. Returns the button.
    QPushButton* FinishInputForm(QWidget* body, QBoxLayout* bodyLayout, const QString& buttonName,
                                 const QString& actionName, const QString& caption);

    // The form's entries as the validation sees them.
    virtual EntryForm Entries() const = 0;
    // The box that a failed name check sends the focus to: the user's own
    // name box, unless a form has more.
    virtual NameBox* NameBoxForFocus(FocusAfterFailure focus) const;
    // With the entries checked: keeps every person's sign and runs the
    // reading's rules.
    virtual void ComputeReading() = 0;
    // The user's name box, unless a form opens elsewhere.
    QWidget* InitialFocus() const override;
    // A new result form of this reading, not yet loaded.
    virtual ResultForm* MakeResultForm() = 0;
    // Each time the form is shown, a result form is made in reserve once it
    // has been painted, so that the run does not have to make one.
    void showEvent(QShowEvent* event) override;

    NameBox* nameBox_ = nullptr;
    BirthDateLists yourDate_;

private:
    // The result form, loaded (and placed) the first time a run needs it:
    // the one in reserve, or a new one.
    ResultForm* LoadedResultForm();

    FormReserve resultReserve_;
    QPointer<ResultForm> result_;
};

}  // namespace kinlume
