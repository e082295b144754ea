#pragma once

#include <array>

#include "readings/friendship/friendship_input_form.h"
#include "readings/parent/parent_input_form.h"
#include "readings/reading_order.h"
#include "readings/sibling/sibling_input_form.h"

namespace kinlume {

// How the windows show each reading: the chooser button and welcome caption
// that open it, and the title and object names of its two forms.
struct ReadingWindows {
    const char* chooserCaption;
    int welcomeCaption;  // the index of its lblCaption label
    const char* title;
    const char* inputForm;
    const char* resultForm;
};

inline constexpr std::array<ReadingWindows, kReadingCount> kReadingWindows{{
    {"&Friendship Compatibility Test", 3, "Orvane Friendship Compatibility Test",
     "frmFriendshipCompatibilityTestMain", "frmFriendshipCompatibilityTestDisplay"},
    {"&Parent Compatibility Test", 4, "Orvane Parent Compatibility Test", "frmParentCompatibilityTestMain",
     "frmParentCompatibilityTestDisplay"},
    {"&Sibling Compatibility Test", 5, "Orvane Sibling Compatibility Test", "frmSiblingCompatibilityTestMain",
     "frmSiblingCompatibilityTestDisplay"},
}};

constexpr const ReadingWindows& WindowsOf(Reading reading) { return kReadingWindows[ReadingIndex(reading)]; }

inline InputFormMakers ReadingInputForms() {
    return {[](FormServices& services) -> ReadingForm* { return new FriendshipInputForm(services); },
            [](FormServices& services) -> ReadingForm* { return new ParentInputForm(services); },
            [](FormServices& services) -> ReadingForm* { return new SiblingInputForm(services); }};
}

}  // namespace kinlume
