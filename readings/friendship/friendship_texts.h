#pragma once

#include <array>
#include <string_view>

namespace kinlume::friendship {

// What people of each sign are like as friends, in sign order (Aries first).
extern const std::array<std::string_view, 12> kProfileTexts;

// The pair sentences by number: sentence n of the pair grid is kPairSentences[n - 1].
extern const std::array<std::string_view, 77> kPairSentences;

}  // namespace kinlume::friendship
