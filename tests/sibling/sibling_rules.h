#pragma once

#include <optional>
#include <string_view>

#include "signs/readings_state.h"

namespace kinlume {

inline constexpr std::string_view kSiblingsDoNotGetAlong = "You Both Do Not Get Along At all";
inline constexpr std::string_view kSiblingsGetAlongOk = "You Get Along OK";
inline constexpr std::string_view kSiblingsGetAlongVeryWell = "You Both Get Along Very Well";

// Sets SiblingCompatibility and, when the pair YourSign-SiblingSign is known,
// SiblingPairSentence. A pair that is not known keeps the previous sentence
// and reads as getting along very well.
void ComputeSiblingResult(ReadingsState& state);

// What a child of a sign is like, or nothing for an unknown sign. The sibling
// test shows it for both siblings, the parent test for the child.
std::optional<std::string_view> ChildProfileText(std::string_view sign);

}  // namespace kinlume
