#pragma once

#include <array>
#include <cstddef>

namespace kinlume {

// The three readings, in the order of the chooser band's buttons.
enum class Reading { Friendship, Parent, Sibling };

inline constexpr std::size_t kReadingCount = 3;
inline constexpr std::array<Reading, kReadingCount> kAllReadings{Reading::Friendship, Reading::Parent,
                                                                 Reading::Sibling};

// The reading's place in kAllReadings, which indexes every per-reading table.
constexpr std::size_t ReadingIndex(Reading reading) { return static_cast<std::size_t>(reading); }

}  // namespace kinlume
