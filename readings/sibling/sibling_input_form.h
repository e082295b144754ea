#pragma once

#include "formkit/input_form.h"

namespace kinlume {

// Where the user enters their name and date of birth and a brother's or
// sister's date of birth.
class SiblingInputForm : public InputForm {
    Q_OBJECT
public:
    explicit SiblingInputForm(FormServices& services);
    QWidget* InitialFocus() const override;

protected:
    EntryForm Entries() const override;
    void ComputeReading(ReadingsState& state) override;
    ResultForm* MakeResultForm() override;

private:
    BirthDateLists siblingDate_;
};

}  // namespace kinlume
