#pragma once

#include "shell/result_form.h"

class QLabel;

namespace kinlume {

class ProfileBox;

// The sibling reading: the verdict and pair sentence over both signs and
// both children's profiles.
class SiblingResultForm : public ResultForm {
    Q_OBJECT
public:
    SiblingResultForm(FormServices& services, ReadingForm* inputForm);
    void ShowReading(const ReadingsState& state) override;

private:
    QLabel* verdict_ = nullptr;
    QLabel* pairSentence_ = nullptr;
    QLabel* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
    QLabel* siblingSign_ = nullptr;
    ProfileBox* siblingProfile_ = nullptr;
};

}  // namespace kinlume
