#pragma once

#include <array>
#include <string_view>

namespace kinlume::parent {

// What a father and a mother of each sign are like as parents, in sign order
// (Aries first).
extern const std::array<std::string_view, 12> kFatherProfileTexts;
extern const std::array<std::string_view, 12> kMotherProfileTexts;

}  // namespace kinlume::parent
