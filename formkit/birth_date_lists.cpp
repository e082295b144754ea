/*
 * Builds one person's row of birth-date lists: three headings over a day, month and year list,
 * with a caption in the first column. The entries of the lists are made once and shared by every
 * row. The BirthDateLists that comes back holds the three lists, from which the picked date and
 * sun sign are read.
 */
#include "formkit/birth_date_lists.h"

#include <QGridLayout>
#include <QLabel>
#include <array>
#include <utility>

#include "formkit/date_list.h"
#include "formkit/link_label.h"
#include "formkit/qt_text.h"
#include "signs/sun_sign.h"

namespace kinlume {

namespace {

// Gives back the DateList as a plain QComboBox; it carries the same caption as both name and
// description.
QComboBox* CreatePicker(const char* objectName, const QStringList& entries, const QString& accessibleName,
                        QWidget* parent) {
    auto* picker = new DateList(QLatin1String(objectName), entries, parent);
    picker->setAccessibleName(accessibleName);
    // On Linux a screen reader names a list by the entry it shows, so the
    // whole caption goes into the description as well.
    picker->setAccessibleDescription(accessibleName);
    return picker;
}

// Reserving first means the list is allocated only once, whatever the number of entries.
QStringList ToStringList(const std::vector<std::string>& entries) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries) list.append(QString::fromStdString(entry));
    return list;
}

// The list contents never change, so they are made once for all forms.
const QStringList& DayEntries() {
    // A function-local static is built on the first call only, and later calls get the same list.
    static const QStringList days = ToStringList(DayListEntries());
    return days;
}
const QStringList& MonthEntries() {
    static const QStringList months = [] {
        QStringList list;
        for (auto month : kMonthNames) list.append(ToQString(month));
        return list;
    }();
    return months;
}
const QStringList& YearEntries() {
    static const QStringList years = ToStringList(YearListEntries());
    return years;
}

}  // namespace

// Holds the lists' current indexes, not their texts, and leaves the year out.
BirthDate BirthDateLists::date() const { return {day->currentIndex(), month->currentIndex()}; }

std::optional<std::string_view> BirthDateLists::SunSign() const {
    // SunSignFromDate takes the month before the day.
    return SunSignFromDate(month->currentIndex(), day->currentIndex());
}

// Lays out two grid rows: the headings go in columns 1 to 3 of `row`, and the caption and the
// lists go in columns 0 to 3 of `row + 1`. With row 2, for example, the headings sit in row 2 and
// the lists in row 3.
BirthDateLists AddDateRow(QGridLayout* grid, int row, const DateRowNames& names, QWidget* form) {
    const std::array<std::pair<const char*, QString>, 3> headingTexts{{{names.dateHeading, QStringLiteral("Date")},
                                                                       {names.monthHeading, QStringLiteral("Month")},
                                                                       {names.yearHeading, QStringLiteral("Year")}}};
    std::array<LinkLabel*, 3> headings{};
    for (std::size_t column = 0; column < headings.size(); ++column) {
        // Headings are plain to look at; the parent form gives one of them a click.
        headings[column] = new LinkLabel(QLatin1String(headingTexts[column].first), headingTexts[column].second,
                                         form, false);
        // The +1 keeps column 0 free for the caption below.
        grid->addWidget(headings[column], row, static_cast<int>(column) + 1);
    }
    const QString captionText = QLatin1String(names.captionText);
    auto* caption = new QLabel(captionText, form);
    caption->setObjectName(QLatin1String(names.caption));
    grid->addWidget(caption, row + 1, 0);

    BirthDateLists pickers;
    // Each list's caption is the row caption plus its part, such as the caption text followed by "
    // Date".
    pickers.day = CreatePicker(names.day, DayEntries(), captionText + QStringLiteral(" Date"), form);
    pickers.month = CreatePicker(names.month, MonthEntries(), captionText + QStringLiteral(" Month"), form);
    pickers.year = CreatePicker(names.year, YearEntries(), captionText + QStringLiteral(" Year"), form);
    // With the day list as its buddy, the caption's shortcut puts the focus on the day list.
    caption->setBuddy(pickers.day);
    // Each heading labels the list under it for screen readers.
    headings[0]->setBuddy(pickers.day);
    headings[1]->setBuddy(pickers.month);
    headings[2]->setBuddy(pickers.year);
    grid->addWidget(pickers.day, row + 1, 1);
    grid->addWidget(pickers.month, row + 1, 2);
    grid->addWidget(pickers.year, row + 1, 3);
    return pickers;
}

}  // namespace kinlume
