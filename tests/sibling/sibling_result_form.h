#pragma once

#include "shell/test_form.h"

class QLabel;

namespace kinlume {

class ProfileBox;

// The sibling reading: the verdict and pair sentence over both signs and
// both children's profiles.
class frmSiblingCompatibilityTestDisplay : public ResultForm {
    Q_OBJECT
public:
    frmSiblingCompatibilityTestDisplay(FormServices& services, TestForm* inputForm);

    void ShowSiblingResult(const ReadingsState& state);

private:
    QLabel* lblSiblingCompatibility = nullptr;
    QLabel* lblCompatibilityResult = nullptr;
    QLabel* lblYourSunSign = nullptr;
    ProfileBox* txtYourProfile = nullptr;
    QLabel* lblYourSiblingSunSign = nullptr;
    ProfileBox* txtYourSiblingProfile = nullptr;
};

}  // namespace kinlume
