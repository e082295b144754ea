#pragma once

#include "formkit/input_form.h"

namespace kinlume {

struct ReadingsState;

// Where the user enters their own and a friend's name and date of birth.
class FriendshipInputForm : public InputForm {
    Q_OBJECT
public:
    FriendshipInputForm(FormServices& services, ReadingsState& state);

protected:
    EntryForm Entries() const override;
    NameBox* NameBoxForFocus(FocusAfterFailure focus) const override;
    void ComputeReading() override;
    ResultForm* MakeResultForm() override;

private:
    ReadingsState& state_;
    NameBox* friendNameBox_ = nullptr;
    BirthDateLists friendDate_;
};

}  // namespace kinlume
