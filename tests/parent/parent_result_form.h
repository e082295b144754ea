#pragma once

#include "shell/test_form.h"

class QGroupBox;
class QLabel;

namespace kinlume {

class ProfileBox;

// The parent reading: both verdicts, the parents' signs and profiles, and
// the user's sign and profile as a child.
class frmParentCompatibilityTestDisplay : public ResultForm {
    Q_OBJECT
public:
    frmParentCompatibilityTestDisplay(FormServices& services, TestForm* inputForm);

    void ShowParentResult(const ReadingsState& state);

private:
    QGroupBox* fraParentResult = nullptr;
    QLabel* lblFatherCompatibility = nullptr;
    QLabel* lblMotherCompatibility = nullptr;
    QLabel* lblFatherSunSig = nullptr;
    QLabel* lblMotherSunSig = nullptr;
    ProfileBox* txtFatherProfile = nullptr;
    ProfileBox* txtMotherProfile = nullptr;
    QLabel* lblYourSunSign = nullptr;
    ProfileBox* txtYourProfileAsAChild = nullptr;
};

}  // namespace kinlume
