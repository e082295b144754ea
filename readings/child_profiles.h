#pragma once

#include <optional>
#include <string_view>

namespace kinlume {

// What a child of a sign is like, or nothing for an unknown sign. The sibling
// reading shows it for both siblings, the parent reading for the child.
std::optional<std::string_view> ChildProfileText(std::string_view sign);

}  // namespace kinlume
