#pragma once

#include "formkit/input_form.h"

namespace kinlume {

// Where the user enters their own and a friend's name and date of birth.
class FriendshipInputForm : public InputForm {
    Q_OBJECT
public:
    explicit FriendshipInputForm(FormServices& services);

protected:
    EntryForm Entries() const override;
    NameBox* NameBoxForFocus(FocusAfterFailure focus) const override;
    void ComputeReading(ReadingsState& state) override;
    ResultForm* MakeResultForm() override;

private:
    NameBox* friendNameBox_ = nullptr;
    BirthDateLists friendDate_;
};

}  // namespace kinlume
