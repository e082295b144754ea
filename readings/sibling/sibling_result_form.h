#pragma once

#include "formkit/result_form.h"

namespace kinlume {

class ResultLine;
class ProfileBox;
struct ReadingsState;

// The sibling reading: the verdict and pair sentence over both signs and
// both children's profiles.
class SiblingResultForm : public ResultForm {
    Q_OBJECT
public:
    SiblingResultForm(FormServices& services, const ReadingsState& state, ReadingForm* inputForm);
    void ShowReading() override;

private:
    const ReadingsState& state_;
    ResultLine* verdict_ = nullptr;
    ResultLine* pairSentence_ = nullptr;
    ResultLine* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
    ResultLine* siblingSign_ = nullptr;
    ProfileBox* siblingProfile_ = nullptr;
};

}  // namespace kinlume
