/*
 * Maps a birth date to its sun sign through a per-month table of boundary days, and maps a sign
 * name to its position in the sign order.
 */
#include "signs/sun_sign.h"

#include <algorithm>

namespace kinlume {
namespace {

struct MonthSplit {
    int lastDayIndexOfFirstSign;
    std::string_view firstSign;
    std::string_view secondSign;
};

// Each month starts under one sign and changes to the next after its boundary
// day; the second run of every month reaches the 31st.
constexpr std::array<MonthSplit, 12> kMonthSplits{{
    {18, "Capricorn", "Aquarius"},
    {17, "Aquarius", "Pisces"},
    {19, "Pisces", "Aries"},
    {19, "Aries", "Taurus"},
    {19, "Taurus", "Gemini"},
    {19, "Gemini", "Cancer"},
    {19, "Cancer", "Leo"},
    {19, "Leo", "Virgo"},
    {19, "Virgo", "Libra"},
    {19, "Libra", "Scorpio"},
    {19, "Scorpio", "Sagittarius"},
    {19, "Sagittarius", "Capricorn"},
}};

constexpr int kLastDayIndex = 30;

}  // namespace

std::optional<std::size_t> SignIndex(std::string_view sign) {
    // A linear search with exact comparison, so "Leo" gives 4 and "leo" gives nothing.
    const auto found = std::find(kSignNames.begin(), kSignNames.end(), sign);
    if (found == kSignNames.end()) return std::nullopt;
    return static_cast<std::size_t>(found - kSignNames.begin());
}

std::optional<std::string_view> SunSignFromDate(int monthIndex, int dayIndex) {
    if (monthIndex < 0 || monthIndex >= static_cast<int>(kMonthSplits.size())) return std::nullopt;
    const MonthSplit& month = kMonthSplits[static_cast<std::size_t>(monthIndex)];
    // Days up to the boundary index take the month's first sign, and later days up to index 30
    // take the second: for January (boundary 18) the 19th is Capricorn and the 20th is Aquarius.
    if (dayIndex >= 0 && dayIndex <= month.lastDayIndexOfFirstSign) return month.firstSign;
    if (dayIndex > month.lastDayIndexOfFirstSign && dayIndex <= kLastDayIndex) return month.secondSign;
    return std::nullopt;
}

}  // namespace kinlume
