#pragma once

#include "formkit/input_form.h"

namespace kinlume {

struct ReadingsState;

// Where the user enters their name and date of birth and a brother's or
// sister's date of birth.
class SiblingInputForm : public InputForm {
    Q_OBJECT
public:
    SiblingInputForm(FormServices& services, ReadingsState& state);
    QWidget* InitialFocus() const override;

protected:
    EntryForm Entries() const override;
    void ComputeReading() override;
    ResultForm* MakeResultForm() override;

private:
    ReadingsState& state_;
    BirthDateLists siblingDate_;
};

}  // namespace kinlume
