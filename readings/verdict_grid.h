#pragma once

#include <array>
#include <string_view>

#include "signs/sun_sign.h"

namespace kinlume {

// A verdict for every ordered pair of signs, as one letter each: a row per
// sign of the user (the child, in the parent reading) and a column per sign
// of the other person, both in sign order. Each reading spells its verdicts
// with letters of its own.
using VerdictGrid = std::array<std::string_view, kSignCount>;

// True when every row holds one of `letters` for each sign.
constexpr bool IsVerdictGrid(const VerdictGrid& grid, std::string_view letters) {
    for (std::string_view row : grid) {
        if (row.size() != kSignCount) return false;
        for (char letter : row)
            if (letters.find(letter) == std::string_view::npos) return false;
    }
    return true;
}

constexpr char VerdictLetter(const VerdictGrid& grid, std::size_t row, std::size_t column) {
    return grid[row][column];
}

}  // namespace kinlume
