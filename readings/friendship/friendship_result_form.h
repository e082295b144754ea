#pragma once

#include <array>

#include "shell/result_form.h"

class QTabWidget;

namespace kinlume {

class HeadedValue;
class ProfileBox;

// The friendship reading: both signs and profiles on the first tab, the
// verdict, the user's seven trait lines and the pair sentence on the second.
class FriendshipResultForm : public ResultForm {
    Q_OBJECT
public:
    FriendshipResultForm(FormServices& services, ReadingForm* inputForm);
    void ShowReading(const ReadingsState& state) override;

private:
    HeadedValue* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
    HeadedValue* friendSign_ = nullptr;
    ProfileBox* friendProfile_ = nullptr;
    std::array<HeadedValue*, 7> traitLines_{};
    HeadedValue* verdict_ = nullptr;
    HeadedValue* pairSentence_ = nullptr;
};

}  // namespace kinlume
