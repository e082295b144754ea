#pragma once

#include <optional>
#include <string_view>

#include "readings/readings_state.h"

namespace kinlume {

inline constexpr std::string_view kParentGetAlongVeryWell = "You Both Get Along Very Well";
inline constexpr std::string_view kParentGetAlongOk = "You Get Along OK";
inline constexpr std::string_view kParentDifficult = "You Both Find It Difficult to Get Along";

// Sets MotherCompatibility, then FatherCompatibility, from the child's sign
// (YourSign) and each parent's sign. While YourSign is not one of the twelve
// both verdicts keep their previous texts; a parent's unknown sign reads as
// difficult.
void ComputeParentResult(ReadingsState& state);

// What a father or a mother of a sign is like as a parent, or nothing for an
// unknown sign.
std::optional<std::string_view> FatherProfileText(std::string_view sign);
std::optional<std::string_view> MotherProfileText(std::string_view sign);

}  // namespace kinlume
