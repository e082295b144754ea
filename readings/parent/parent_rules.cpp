#include "readings/parent/parent_rules.h"

#include <array>

#include "readings/parent/parent_texts.h"
#include "readings/verdict_grid.h"
#include "signs/sun_sign.h"

namespace kinlume {
namespace {

// Child's sign by row, the parent's sign by column, Aries first:
// V very well, O OK, D difficult.
constexpr VerdictGrid kFatherVerdicts{
    "DDODVDODVDOD",  // Aries
    "DDDODVDODVDO",  // Taurus
    "ODDDVDODODVD",  // Gemini
    "DVDDDODVDODO",  // Cancer
    "VDODDDODVDOD",  // Leo
    "DVDODDDODVDO",  // Virgo
    "ODODVDDDODVD",  // Libra
    "DODVDODDDODV",  // Scorpio
    "VDODVDODDDOD",  // Sagittarius
    "DVDODVDODDDO",  // Capricorn
    "ODVDODVDODDD",  // Aquarius
    "VODODODVDODD",  // Pisces
};
static_assert(IsVerdictGrid(kFatherVerdicts, "VOD"));

constexpr VerdictGrid kMotherVerdicts{
    "VDODODODODOV",  // Aries
    "DVDVDODODODO",  // Taurus
    "ODVDODVDODOD",  // Gemini
    "DODVDODODODV",  // Cancer
    "ODODVDODODOV",  // Leo
    "DODODVVODODO",  // Virgo
    "ODVDODVDODOD",  // Libra
    "DODODVDVDODO",  // Scorpio
    "ODODODVDVDOD",  // Sagittarius
    "DODVDODODVDO",  // Capricorn
    "ODODODODODVV",  // Aquarius
    "DVDVDODODODD",  // Pisces
};
static_assert(IsVerdictGrid(kMotherVerdicts, "VOD"));

std::string_view ParentVerdict(const VerdictGrid& grid, std::size_t child, std::string_view parentSign) {
    const auto parent = SignIndex(parentSign);
    if (!parent) return kParentDifficult;
    switch (VerdictLetter(grid, child, *parent)) {
        case 'V': return kParentGetAlongVeryWell;
        case 'O': return kParentGetAlongOk;
        default: return kParentDifficult;
    }
}

}  // namespace

void ComputeParentResult(ReadingsState& state) {
    const auto child = SignIndex(state.YourSign);
    if (!child) return;
    state.MotherCompatibility = ParentVerdict(kMotherVerdicts, *child, state.MotherSign);
    state.FatherCompatibility = ParentVerdict(kFatherVerdicts, *child, state.FatherSign);
}

std::optional<std::string_view> FatherProfileText(std::string_view sign) {
    return LookupBySign(parent::kFatherProfileTexts, sign);
}

std::optional<std::string_view> MotherProfileText(std::string_view sign) {
    return LookupBySign(parent::kMotherProfileTexts, sign);
}

}  // namespace kinlume
