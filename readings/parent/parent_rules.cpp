#include "readings/parent/parent_rules.h"

#include <array>

#include "signs/sun_sign.h"
#include "readings/parent/parent_texts.h"

namespace kinlume {
namespace {

using VerdictGrid = std::array<std::string_view, kSignCount>;

// Child's sign by row, the parent's sign by column, Aries first:
// V very well, O OK, D difficult.
constexpr VerdictGrid kFatherVerdictTable{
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

constexpr VerdictGrid kMotherVerdictTable{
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

std::string_view ParentVerdict(const VerdictGrid& grid, std::size_t child, std::string_view parentSign) {
    const auto parent = SignIndex(parentSign);
    if (!parent) return kParentDifficult;
    switch (grid[child][*parent]) {
        case 'V': return kParentGetAlongVeryWell;
        case 'O': return kParentGetAlongOk;
        default: return kParentDifficult;
    }
}

}  // namespace

void ComputeParentResult(ReadingsState& state) {
    const auto child = SignIndex(state.YourSign);
    if (!child) return;
    state.MotherCompatibility = ParentVerdict(kMotherVerdictTable, *child, state.MotherSign);
    state.FatherCompatibility = ParentVerdict(kFatherVerdictTable, *child, state.FatherSign);
}

std::optional<std::string_view> FatherProfileText(std::string_view sign) {
    return LookupBySign(parent::kFatherProfileTexts, sign);
}

std::optional<std::string_view> MotherProfileText(std::string_view sign) {
    return LookupBySign(parent::kMotherProfileTexts, sign);
}

}  // namespace kinlume
