#pragma once

#include "shell/result_form.h"

class QGroupBox;
class QLabel;

namespace kinlume {

class ProfileBox;

// The parent reading: both verdicts, the parents' signs and profiles, and
// the user's sign and profile as a child.
class ParentResultForm : public ResultForm {
    Q_OBJECT
public:
    ParentResultForm(FormServices& services, ReadingForm* inputForm);
    void ShowReading(const ReadingsState& state) override;

private:
    QGroupBox* verdicts_ = nullptr;
    QLabel* fatherVerdict_ = nullptr;
    QLabel* motherVerdict_ = nullptr;
    QLabel* fatherSign_ = nullptr;
    QLabel* motherSign_ = nullptr;
    ProfileBox* fatherProfile_ = nullptr;
    ProfileBox* motherProfile_ = nullptr;
    QLabel* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
};

}  // namespace kinlume
