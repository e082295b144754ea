#pragma once

#include "shell/test_form.h"

class QLabel;
class QTabWidget;

namespace kinlume {

class ProfileBox;

// The friendship reading: both signs and profiles on the first tab, the
// verdict, the user's seven trait lines and the pair sentence on the second.
class frmFriendshipCompatibilityTestDisplay : public ResultForm {
    Q_OBJECT
public:
    frmFriendshipCompatibilityTestDisplay(FormServices& services, TestForm* inputForm);

    void ShowProfiles(const ReadingsState& state);
    void ShowCompatibility(const ReadingsState& state);

private:
    QTabWidget* SSTab1 = nullptr;
    QLabel* lblYourSunSign = nullptr;
    ProfileBox* txtYourFriendshipProfile = nullptr;
    QLabel* lblYourFriendsSunSign = nullptr;
    ProfileBox* txtYourFriendsFriendshipProfile = nullptr;
    std::array<QLabel*, 7> traitLabels_{};
    QLabel* lblFriendshipCompatibility = nullptr;
    QLabel* lblFriendshipCompatibilityResult = nullptr;
};

}  // namespace kinlume
