#pragma once

#include "formkit/input_form.h"

namespace kinlume {

struct ReadingsState;

// Where the user enters their name and date of birth and their father's and
// mother's dates of birth.
class ParentInputForm : public InputForm {
    Q_OBJECT
public:
    ParentInputForm(FormServices& services, ReadingsState& state);

protected:
    EntryForm Entries() const override;
    void ComputeReading() override;
    ResultForm* MakeResultForm() override;

private:
    ReadingsState& state_;
    BirthDateLists fatherDate_;
    BirthDateLists motherDate_;
};

}  // namespace kinlume
