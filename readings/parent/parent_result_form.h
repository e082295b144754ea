#pragma once

#include "shell/result_form.h"

class QGroupBox;

namespace kinlume {

class HeadedValue;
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
    HeadedValue* fatherVerdict_ = nullptr;
    HeadedValue* motherVerdict_ = nullptr;
    HeadedValue* fatherSign_ = nullptr;
    HeadedValue* motherSign_ = nullptr;
    ProfileBox* fatherProfile_ = nullptr;
    ProfileBox* motherProfile_ = nullptr;
    HeadedValue* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
};

}  // namespace kinlume
