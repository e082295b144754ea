#pragma once

#include "formkit/input_form.h"

namespace kinlume {

// Where the user enters their name and date of birth and their father's and
// mother's dates of birth.
class ParentInputForm : public InputForm {
    Q_OBJECT
public:
    explicit ParentInputForm(FormServices& services);

protected:
    EntryForm Entries() const override;
    void ComputeReading(ReadingsState& state) override;
    ResultForm* MakeResultForm() override;

private:
    BirthDateLists fatherDate_;
    BirthDateLists motherDate_;
};

}  // namespace kinlume
