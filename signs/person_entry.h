#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinlume {

// What the day, month and year lists of every person block hold. Each list
// starts with its first entry selected, so every person starts at
// 1 January 1900.
inline constexpr int kDayCount = 31;
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2050;
inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::vector<std::string> DayListEntries();   // "1" .. "31"
std::vector<std::string> YearListEntries();  // "1900" .. "2050"

inline constexpr std::string_view kOnlyLettersMessage = "Please Enter Only Letters !";

// The name boxes' filter for one typed character code: the code to insert
// (small letters become capitals; blank, Enter and Backspace pass), or
// nothing when the character is refused with kOnlyLettersMessage.
std::optional<char32_t> FilterNameKey(char32_t code);

// A person's date of birth as the selected list indices; the year is picked
// but never checked.
struct BirthDate {
    int dayIndex = 0;
    int monthIndex = 0;
};

// Where the keyboard focus goes after a failed check.
enum class FocusAfterFailure { Unchanged, NameBox, FriendNameBox };

struct ValidationFailure {
    std::string_view message;
    FocusAfterFailure focus;
};

// A person besides the user whose date is checked, with the one message that
// both of that person's date checks show.
struct OtherPerson {
    BirthDate date;
    std::string_view message;
};

// The entries of one input form. The friend's name exists on the friendship
// form only.
struct EntryForm {
    std::string name;
    BirthDate yourDate;
    std::optional<std::string> friendName;
    std::vector<OtherPerson> others;
};

// Checks a form's entries in the fixed order and returns the first failure,
// or nothing when every entry is acceptable.
std::optional<ValidationFailure> ValidateEntries(const EntryForm& form);

inline constexpr std::string_view kFriendDateMessage = "Please Enter Correct Date of Birth Of Your Friend!";
inline constexpr std::string_view kSiblingDateMessage = "Please Enter Correct Date of Birth Of Your Sibling!";
inline constexpr std::string_view kFatherDateMessage = "Please Enter Correct Date of Birth Of Your Father!";
inline constexpr std::string_view kMotherDateMessage = "Please Enter Correct Date of Birth Of Your Mother!";

}  // namespace kinlume
