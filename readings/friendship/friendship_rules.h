#pragma once

#include <optional>
#include <string_view>

#include "readings/readings_state.h"

namespace kinlume {

inline constexpr std::string_view kGoodFriends = "You Both Are Very Good Friends";
inline constexpr std::string_view kCouldBeBetterFriends = "You both Could Be Better Friends";

// Sets the friendship verdict and the user's seven trait lines from YourSign
// and FriendSign; a user sign outside the twelve changes nothing.
void ComputeFriendshipVerdict(ReadingsState& state);

// Sets the sentence about the pair YourSign-FriendSign; an unknown pair keeps
// the previous sentence.
void ComputeFriendshipPairSentence(ReadingsState& state);

// What people of a sign are like as friends, or nothing for an unknown sign.
std::optional<std::string_view> FriendshipProfileText(std::string_view sign);

}  // namespace kinlume
