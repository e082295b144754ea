#include "readings/sibling/sibling_rules.h"

#include <array>

#include "readings/sibling/sibling_texts.h"
#include "readings/verdict_grid.h"
#include "signs/sun_sign.h"

namespace kinlume {
namespace {

// How well siblings get along, user's sign by row and the sibling's by column:
// D not at all, O OK, V very well. Not quite symmetric: a Cancer user with a
// Capricorn sibling gets V, the reverse O.
constexpr VerdictGrid kSiblingVerdicts{
    "VOVDVDOOVDVD",  // Aries
    "OVDVDVOODVDV",  // Taurus
    "VDVDVDVDODVD",  // Gemini
    "DVDVOVDVDVDV",  // Cancer
    "VDVOOOVDVDOD",  // Leo
    "DVDVOVOVDVDV",  // Virgo
    "OOVDVOVOVDVD",  // Libra
    "OODVDVOVDVDV",  // Scorpio
    "VDODVDVDVDVD",  // Sagittarius
    "DVDODVDVDOOV",  // Capricorn
    "VDVDODVDVOVO",  // Aquarius
    "DVDVDVDVDVOV",  // Pisces
};
static_assert(IsVerdictGrid(kSiblingVerdicts, "DOV"));

// Both orders of a pair share one sentence, stored once per unordered pair.
std::string_view PairSentence(std::size_t a, std::size_t b) {
    if (a > b) std::swap(a, b);
    return sibling::kPairSentences[a * kSignCount - a * (a - 1) / 2 + (b - a)];
}

std::string_view VerdictFor(char letter) {
    switch (letter) {
        case 'D': return kSiblingsDoNotGetAlong;
        case 'O': return kSiblingsGetAlongOk;
        default: return kSiblingsGetAlongVeryWell;
    }
}

}  // namespace

void ComputeSiblingResult(ReadingsState& state) {
    const auto you = SignIndex(state.YourSign);
    const auto sibling = SignIndex(state.SiblingSign);
    char verdict = 'V';
    if (you && sibling) {
        verdict = VerdictLetter(kSiblingVerdicts, *you, *sibling);
        state.SiblingPairSentence = PairSentence(*you, *sibling);
    }
    state.SiblingCompatibility = VerdictFor(verdict);
}

}  // namespace kinlume
