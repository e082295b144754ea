#pragma once

#include <array>
#include <string_view>

namespace kinlume::sibling {

// One sentence per unordered pair of signs (a, b) with a <= b in sign order,
// row by row: (Aries, Aries), (Aries, Taurus) ... (Aries, Pisces),
// (Taurus, Taurus) ... (Taurus, Pisces), ... (Pisces, Pisces).
extern const std::array<std::string_view, 78> kPairSentences;

}  // namespace kinlume::sibling
