#pragma once

#include "shell/result_form.h"

namespace kinlume {

class HeadedValue;
class ProfileBox;

// The sibling reading: the verdict and pair sentence over both signs and
// both children's profiles.
class SiblingResultForm : public ResultForm {
    Q_OBJECT
public:
    SiblingResultForm(FormServices& services, ReadingForm* inputForm);
    void ShowReading(const ReadingsState& state) override;

private:
    HeadedValue* verdict_ = nullptr;
    HeadedValue* pairSentence_ = nullptr;
    HeadedValue* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
    HeadedValue* siblingSign_ = nullptr;
    ProfileBox* siblingProfile_ = nullptr;
};

}  // namespace kinlume
