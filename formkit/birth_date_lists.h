#pragma once

#include <optional>
#include <string_view>

#include "signs/person_entry.h"

class QComboBox;
class QGridLayout;
class QWidget;

namespace kinlume {

// One person's date of birth: three pick-only lists under their headings.
struct BirthDateLists {
    QComboBox* day = nullptr;
    QComboBox* month = nullptr;
    QComboBox* year = nullptr;
    BirthDate date() const;
    // The sign of the picked day and month; the year plays no part.
    std::optional<std::string_view> SunSign() const;
};

// The object names of one row of date lists and its captions.
struct DateRowNames {
    const char* dateHeading;
    const char* monthHeading;
    const char* yearHeading;
    const char* caption;
    const char* captionText;
    const char* day;
    const char* month;
    const char* year;
};

// Adds the "Date", "Month" and "Year" headings and the three lists of one
// person to a person block's grid, as rows `row` and `row + 1`.
BirthDateLists AddDateRow(QGridLayout* grid, int row, const DateRowNames& names, QWidget* form);

}  // namespace kinlume
