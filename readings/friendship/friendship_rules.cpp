#include "readings/friendship/friendship_rules.h"

#include <array>
#include <cstdint>

#include "readings/friendship/friendship_texts.h"
#include "readings/verdict_grid.h"
#include "signs/sun_sign.h"

namespace kinlume {
namespace {

// G: "You Both Are Very Good Friends", B: "You both Could Be Better Friends".
// Friends get on best when their signs lie two places apart around the circle.
constexpr VerdictGrid kFriendshipVerdicts{
    "BBGBBBBBBBGB",  // Aries
    "BBBGBBBBBBBG",  // Taurus
    "GBBBGBBBBBBB",  // Gemini
    "BGBBBGBBBBBB",  // Cancer
    "BBGBBBGBBBBB",  // Leo
    "BBBGBBBGBBBB",  // Virgo
    "BBBBGBBBGBBB",  // Libra
    "BBBBBGBBBGBB",  // Scorpio
    "BBBBBBGBBBGB",  // Sagittarius
    "BBBBBBBGBBBG",  // Capricorn
    "GBBBBBBBGBBB",  // Aquarius
    "BGBBBBBBBGBB",  // Pisces
};
static_assert(IsVerdictGrid(kFriendshipVerdicts, "GB"));

constexpr std::size_t kTraitCount = 7;

// The three possible lines of each trait, in trait order: Dependable, Caring,
// Outgoing, Loyal, Adventurous, Initiator, Listener.
constexpr std::array<std::array<std::string_view, 3>, kTraitCount> kTraitLines{{
    {"You may let down your friend sometimes", "You are always there for your friend",
     "You do not care to have a dependable relationship"},
    {"You do not care about your friend's feelings at all", "You care about each other a lot",
     "You may care for your friend at times"},
    {"You are an extrovert", "You are an introvert",
     "You are not as outgoing as your friend would like you to be"},
    {"You may not always be loyal to your friend", "You are highly loyal to each other",
     "You may be loyal to each other most of the times"},
    {"You love adventures", "You hate adventures", "You do not mind adventures"},
    {"You keep the relationship going at all costs",
     "You do not initiate anything in your relationship", "You may forgive your friend sometimes"},
    {"You do not listen to your friend at all", "You listen to your friend sometimes",
     "You listen to all that your friend has to say"},
}};

// Which line (1 to 3) of each trait the user's sign gets.
constexpr std::array<std::array<std::uint8_t, kTraitCount>, kSignCount> kTraitLineBySign{{
    {1, 1, 1, 1, 1, 1, 1},  // Aries
    {2, 2, 2, 2, 2, 2, 2},  // Taurus
    {3, 3, 1, 1, 1, 3, 3},  // Gemini
    {3, 2, 2, 2, 2, 1, 2},  // Cancer
    {1, 2, 1, 2, 3, 1, 2},  // Leo
    {2, 2, 2, 3, 3, 3, 2},  // Virgo
    {1, 2, 3, 3, 2, 1, 3},  // Libra
    {1, 3, 2, 2, 2, 3, 2},  // Scorpio
    {3, 3, 1, 1, 1, 3, 1},  // Sagittarius
    {2, 3, 3, 3, 2, 1, 2},  // Capricorn
    {1, 1, 3, 1, 1, 1, 1},  // Aquarius
    {1, 2, 2, 3, 3, 2, 3},  // Pisces
}};

// The Aquarius user's adventure line carries a leading blank of its own.
constexpr std::string_view kAquariusAdventurousLine = " You love adventures";

// Sentence number of each ordered pair, user's sign by row.
constexpr std::array<std::array<std::uint8_t, kSignCount>, kSignCount> kPairSentenceNumbers{{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    {2, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
    {3, 14, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33},
    {4, 15, 25, 34, 35, 36, 37, 38, 39, 40, 41, 42},
    {5, 16, 26, 35, 43, 44, 45, 46, 47, 48, 49, 50},
    {6, 17, 27, 36, 44, 51, 52, 53, 54, 55, 56, 57},
    {7, 18, 28, 37, 45, 52, 58, 59, 60, 61, 62, 63},
    {8, 19, 29, 38, 46, 53, 59, 64, 65, 66, 67, 68},
    {9, 20, 30, 39, 47, 54, 60, 65, 69, 70, 71, 72},
    {10, 21, 31, 40, 48, 55, 61, 66, 70, 73, 74, 74},
    {11, 22, 32, 41, 49, 56, 62, 67, 71, 74, 75, 76},
    {12, 23, 33, 42, 50, 57, 63, 68, 72, 74, 76, 77},
}};

std::string_view TraitLine(std::size_t signIndex, std::size_t trait) {
    constexpr std::size_t kAquarius = 10;
    constexpr std::size_t kAdventurous = 4;
    if (signIndex == kAquarius && trait == kAdventurous) return kAquariusAdventurousLine;
    return kTraitLines[trait][kTraitLineBySign[signIndex][trait] - 1U];
}

}  // namespace

void ComputeFriendshipVerdict(ReadingsState& state) {
    const auto you = SignIndex(state.YourSign);
    if (!you) return;
    // A friend's sign outside the twelve makes no good friend.
    const auto yourFriend = SignIndex(state.FriendSign);
    const bool goodFriends = yourFriend && VerdictLetter(kFriendshipVerdicts, *you, *yourFriend) == 'G';
    state.FriendshipCompatibility = goodFriends ? kGoodFriends : kCouldBeBetterFriends;

    const auto fields = state.FriendshipTraits.InOrder();
    for (std::size_t trait = 0; trait < kTraitCount; ++trait) *fields[trait] = TraitLine(*you, trait);
}

void ComputeFriendshipPairSentence(ReadingsState& state) {
    const auto you = SignIndex(state.YourSign);
    const auto yourFriend = SignIndex(state.FriendSign);
    if (!you || !yourFriend) return;
    state.FriendshipPairSentence = friendship::kPairSentences[kPairSentenceNumbers[*you][*yourFriend] - 1U];
}

std::optional<std::string_view> FriendshipProfileText(std::string_view sign) {
    return LookupBySign(friendship::kProfileTexts, sign);
}

}  // namespace kinlume
