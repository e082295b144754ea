#pragma once

#include "formkit/result_form.h"

class QGroupBox;

namespace kinlume {

class ResultLine;
class ProfileBox;
struct ReadingsState;

// The parent reading: both verdicts, the parents' signs and profiles, and
// the user's sign and profile as a child.
class ParentResultForm : public ResultForm {
    Q_OBJECT
public:
    ParentResultForm(FormServices& services, const ReadingsState& state, ReadingForm* inputForm);
    void ShowReading() override;

private:
    const ReadingsState& state_;
    QGroupBox* verdicts_ = nullptr;
    ResultLine* fatherVerdict_ = nullptr;
    ResultLine* motherVerdict_ = nullptr;
    ResultLine* fatherSign_ = nullptr;
    ResultLine* motherSign_ = nullptr;
    ProfileBox* fatherProfile_ = nullptr;
    ProfileBox* motherProfile_ = nullptr;
    ResultLine* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
};

}  // namespace kinlume
