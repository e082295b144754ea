#include "readings/sibling/sibling_rules.h"

#include <array>
#include <cstdint>

#include "signs/sun_sign.h"
#include "readings/sibling/sibling_texts.h"

namespace kinlume {
namespace {

// How well siblings get along, user's sign by row and the sibling's by column:
// 1 not at all, 2 OK, 3 very well. Not quite symmetric: a Cancer user with a
// Capricorn sibling gets 3, the reverse 2.
constexpr std::array<std::array<std::uint8_t, kSignCount>, kSignCount> kSiblingLevels{{
    {3, 2, 3, 1, 3, 1, 2, 2, 3, 1, 3, 1},  // Aries
    {2, 3, 1, 3, 1, 3, 2, 2, 1, 3, 1, 3},  // Taurus
    {3, 1, 3, 1, 3, 1, 3, 1, 2, 1, 3, 1},  // Gemini
    {1, 3, 1, 3, 2, 3, 1, 3, 1, 3, 1, 3},  // Cancer
    {3, 1, 3, 2, 2, 2, 3, 1, 3, 1, 2, 1},  // Leo
    {1, 3, 1, 3, 2, 3, 2, 3, 1, 3, 1, 3},  // Virgo
    {2, 2, 3, 1, 3, 2, 3, 2, 3, 1, 3, 1},  // Libra
    {2, 2, 1, 3, 1, 3, 2, 3, 1, 3, 1, 3},  // Scorpio
    {3, 1, 2, 1, 3, 1, 3, 1, 3, 1, 3, 1},  // Sagittarius
    {1, 3, 1, 2, 1, 3, 1, 3, 1, 2, 2, 3},  // Capricorn
    {3, 1, 3, 1, 2, 1, 3, 1, 3, 2, 3, 2},  // Aquarius
    {1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 2, 3},  // Pisces
}};

// Both orders of a pair share one sentence, stored once per unordered pair.
std::string_view PairSentence(std::size_t a, std::size_t b) {
    if (a > b) std::swap(a, b);
    return sibling::kPairSentences[a * kSignCount - a * (a - 1) / 2 + (b - a)];
}

std::string_view VerdictForLevel(std::uint8_t level) {
    switch (level) {
        case 1: return kSiblingsDoNotGetAlong;
        case 2: return kSiblingsGetAlongOk;
        default: return kSiblingsGetAlongVeryWell;
    }
}

}  // namespace

void ComputeSiblingResult(ReadingsState& state) {
    const auto you = SignIndex(state.YourSign);
    const auto sibling = SignIndex(state.SiblingSign);
    std::uint8_t level = 0;
    if (you && sibling) {
        level = kSiblingLevels[*you][*sibling];
        state.SiblingPairSentence = PairSentence(*you, *sibling);
    }
    state.SiblingCompatibility = VerdictForLevel(level);
}

}  // namespace kinlume
