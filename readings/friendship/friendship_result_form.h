#pragma once

#include <array>

#include "formkit/result_form.h"

class QTabWidget;

namespace kinlume {

class ResultLine;
class ProfileBox;
struct ReadingsState;

// The friendship reading: both signs and profiles on the first tab, the
// verdict, the user's seven trait lines and the pair sentence on the second.
class FriendshipResultForm : public ResultForm {
    Q_OBJECT
public:
    FriendshipResultForm(FormServices& services, const ReadingsState& state, ReadingForm* inputForm);
    void ShowReading() override;

private:
    const ReadingsState& state_;
    ResultLine* yourSign_ = nullptr;
    ProfileBox* yourProfile_ = nullptr;
    ResultLine* friendSign_ = nullptr;
    ProfileBox* friendProfile_ = nullptr;
    std::array<ResultLine*, 7> traitLines_{};
    ResultLine* verdict_ = nullptr;
    ResultLine* pairSentence_ = nullptr;
};

}  // namespace kinlume
