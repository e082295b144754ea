/*
 * Fills the day and year lists, filters typed name keys and checks an input form, returning at the
 * first failure in this order: the user's name, the user's date, the friend's name where there is
 * one, then each other person's date as listed.
 */
#include "signs/person_entry.h"

namespace kinlume {
namespace {

constexpr std::string_view kYourNameMessage = "Please Enter Your Name";
constexpr std::string_view kYourFebruaryMessage = "Please Enter Your Correct Date of Birth!";
constexpr std::string_view kYour31stMessage = "Please Enter Correct Date of Birth !";
constexpr std::string_view kFriendNameMessage = "Please Enter Your Friend's Name";

// Month indices are 0-based, as in kMonthNames, so 1 is February; day indices 29 and 30 are the
// 30th and 31st.
constexpr int kFebruary = 1;

bool IsImpossibleFebruaryDay(const BirthDate& date) {
    // 29 February is accepted for every year, leap or not.
    return date.monthIndex == kFebruary && (date.dayIndex == 29 || date.dayIndex == 30);
}

// Indices 3, 5, 8 and 10 are April, June, September and November; day index 30 is the 31st.
bool IsThirtyFirstOfShortMonth(const BirthDate& date) {
    const bool shortMonth = date.monthIndex == 3 || date.monthIndex == 5 || date.monthIndex == 8 ||
                            date.monthIndex == 10;
    return shortMonth && date.dayIndex == 30;
}

}  // namespace

std::vector<std::string> DayListEntries() {
    std::vector<std::string> days;
    days.reserve(kDayCount);
    for (int day = 1; day <= kDayCount; ++day) days.push_back(std::to_string(day));
    return days;
}

std::vector<std::string> YearListEntries() {
    std::vector<std::string> years;
    years.reserve(kLastYear - kFirstYear + 1);
    for (int year = kFirstYear; year <= kLastYear; ++year) years.push_back(std::to_string(year));
    return years;
}

// Small letters become capitals by the ASCII gap, e.g. 'b' (98) - 32 = 66, which is 'B'.
std::optional<char32_t> FilterNameKey(char32_t code) {
    if (code >= U'A' && code <= U'Z') return code;
    if (code >= U'a' && code <= U'z') return code - 32;
    if (code == U' ' || code == U'\r' || code == U'\b') return code;
    return std::nullopt;
}

std::optional<ValidationFailure> ValidateEntries(const EntryForm& form) {
    // A name of blanks passes: only an empty box is refused.
    if (form.name.empty()) return ValidationFailure{kYourNameMessage, FocusAfterFailure::NameBox};
    if (IsImpossibleFebruaryDay(form.yourDate))
        return ValidationFailure{kYourFebruaryMessage, FocusAfterFailure::Unchanged};
    if (IsThirtyFirstOfShortMonth(form.yourDate))
        return ValidationFailure{kYour31stMessage, FocusAfterFailure::Unchanged};
    if (form.friendName && form.friendName->empty())
        return ValidationFailure{kFriendNameMessage, FocusAfterFailure::FriendNameBox};
    // Each other person shows its own message for either date fault, and the first faulty person
    // in the list wins.
    for (const OtherPerson& other : form.others) {
        if (IsImpossibleFebruaryDay(other.date) || IsThirtyFirstOfShortMonth(other.date))
            return ValidationFailure{other.message, FocusAfterFailure::Unchanged};
    }
    return std::nullopt;
}

}  // namespace kinlume
