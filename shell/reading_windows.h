#pragma once

#include <array>

#include "readings/reading.h"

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

}  // namespace kinlume
