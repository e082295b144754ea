#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kinlume {

inline constexpr std::size_t kSignCount = 12;

// The twelve sun signs in their fixed order; this order indexes every per-sign
// table and every 12x12 pair grid of the three readings.
inline constexpr std::array<std::string_view, kSignCount> kSignNames{
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Position of a sign name in the sign order; names are compared exactly.
std::optional<std::size_t> SignIndex(std::string_view sign);

// The sign for a 0-based month (0 = January) and day (0 = the 1st), or no
// sign when either index is out of range. The year never matters.
std::optional<std::string_view> SunSignFromDate(int monthIndex, int dayIndex);

// Stores a derived sign; a person for whom no sign was derived keeps the
// previous one.
inline void AssignSign(std::string& target, std::optional<std::string_view> sign) {
    if (sign) target = *sign;
}

// The entry of a per-sign table for a sign name, or nothing for a text that is
// not one of the twelve names.
template <typename T>
std::optional<T> LookupBySign(const std::array<T, kSignCount>& table, std::string_view sign) {
    if (const auto index = SignIndex(sign)) return table[*index];
    return std::nullopt;
}

}  // namespace kinlume
