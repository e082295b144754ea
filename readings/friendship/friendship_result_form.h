#pragma once

#include <array>

#include "shell/result_form.h"

class QLabel;
class QTabWidget;

namespace kinlume {

class ProfileBox;

// The friendship reading: both signs and profiles on the first tab, the
// verdict, the user's seven trait lines and the pair sentence on the second.
class FriendshipResultForm : public ResultForm {
    Q_OBJECT
public:
    FriendshipResultForm(FormServices& services, ReadingForm* inputForm);
    void ShowReading(const ReadingsState& state) override;

private:
    QLabel* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
    QLabel* friendSign_ = nullptr;
    ProfileBox* friendProfile_ = nullptr;
    std::array<QLabel*, 7> traitLines_{};
    QLabel* verdict_ = nullptr;
    QLabel* pairSentence_ = nullptr;
};

}  // namespace kinlume
