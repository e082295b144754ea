#pragma once

#include <optional>
#include <string_view>

#include "readings/readings_state.h"

namespace kinlume {

inline constexpr std::string_view kSiblingsDoNotGetAlong = "You Both Do Not Get Along At all";
inline constexpr std::string_view kSiblingsGetAlongOk = "You Get Along OK";
inline constexpr std::string_view kSiblingsGetAlongVeryWell = "You Both Get Along Very Well";

// Sets SiblingCompatibility and, when the pair YourSign-SiblingSign is known,
// SiblingPairSentence. A pair that is not known keeps the previous sentence
// and reads as getting along very well.
void ComputeSiblingResult(ReadingsState& state);

}  // namespace kinlume
