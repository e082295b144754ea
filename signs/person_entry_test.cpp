/*
 * Tests the person-entry rules without a QApplication: the list contents, the name key filter over
 * accepted and refused codes, and a table of forms checked by ValidateEntries. Each row gives a
 * form, the expected message and the expected focus; an empty message means the form must pass,
 * and its focus column is then not read.
 */
#include "signs/person_entry.h"

#include <QtTest>

using namespace kinlume;

// Registering EntryForm lets QTest carry whole forms in a data column and lets QFETCH read them
// back.
Q_DECLARE_METATYPE(kinlume::EntryForm)

namespace {

// Dates are list indices, both 0-based: {28, 1} is the 29th of February and {30, 2} the 31st of
// March.
constexpr BirthDate kFirstOfJanuary{0, 0};
constexpr BirthDate k29February{28, 1};
constexpr BirthDate k30February{29, 1};
constexpr BirthDate k31February{30, 1};
constexpr BirthDate k31March{30, 2};
constexpr BirthDate k31April{30, 3};
constexpr BirthDate k31June{30, 5};
constexpr BirthDate k31September{30, 8};
constexpr BirthDate k31November{30, 10};
constexpr BirthDate k31December{30, 11};

// Each builder matches one input form: only the friendship form sets friendName, and each other
// person gets the message that names them, with the father before the mother so that their order
// in the check is fixed.
EntryForm Friendship(std::string name, BirthDate you, std::string friendName, BirthDate friendDate) {
    return {name, you, friendName, {{friendDate, kFriendDateMessage}}};
}
EntryForm Sibling(std::string name, BirthDate you, BirthDate sibling) {
    return {name, you, std::nullopt, {{sibling, kSiblingDateMessage}}};
}
EntryForm Parent(std::string name, BirthDate you, BirthDate father, BirthDate mother) {
    return {name, you, std::nullopt, {{father, kFatherDateMessage}, {mother, kMotherDateMessage}}};
}

}  // namespace

class PersonEntryTest : public QObject {
    Q_OBJECT
private slots:
    void listContents();
    void nameKeyFilter();
    void validation_data();
    void validation();
};

void PersonEntryTest::listContents() {
    const auto days = DayListEntries();
    // There are 31 days and 2050 - 1900 + 1 = 151 years; days[8] is the ninth entry, "9".
    QCOMPARE(days.size(), std::size_t{31});
    QCOMPARE(days.front(), std::string("1"));
    QCOMPARE(days[8], std::string("9"));
    QCOMPARE(days.back(), std::string("31"));
    const auto years = YearListEntries();
    QCOMPARE(years.size(), std::size_t{151});
    QCOMPARE(years.front(), std::string("1900"));
    QCOMPARE(years.back(), std::string("2050"));
    QCOMPARE(kMonthNames.front(), std::string_view("January"));
    QCOMPARE(kMonthNames.back(), std::string_view("December"));
}

void PersonEntryTest::nameKeyFilter() {
    for (char32_t c = U'A'; c <= U'Z'; ++c) QCOMPARE(FilterNameKey(c), std::optional<char32_t>(c));
    for (char32_t c = U'a'; c <= U'z'; ++c) QCOMPARE(FilterNameKey(c), std::optional<char32_t>(c - 32));
    for (char32_t c : {U' ', U'\r', U'\b'}) QCOMPARE(FilterNameKey(c), std::optional<char32_t>(c));
    // Digits, punctuation, the codes between the two alphabets, accented
    // letters and other control codes are refused.
    for (char32_t c : {U'0', U'9', U'-', U'\'', U'.', U'[', U'`', U'_', U'{', U'~', U'\t', U'\n',
                       char32_t{0x7f}, char32_t{0xe9}, char32_t{0x416}, char32_t{0x1f600}})
        QVERIFY2(!FilterNameKey(c), qPrintable(QString::number(c)));
}

void PersonEntryTest::validation_data() {
    QTest::addColumn<EntryForm>("form");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    const int unchanged = int(FocusAfterFailure::Unchanged);
    const int nameBox = int(FocusAfterFailure::NameBox);
    const int friendBox = int(FocusAfterFailure::FriendNameBox);

    // kFirstOfJanuary is what every list starts with, so a form left at its defaults with its
    // names filled in passes.
    QTest::newRow("defaults pass") << Friendship("ANN", kFirstOfJanuary, "BOB", kFirstOfJanuary) << "" << 0;
    QTest::newRow("blank name passes") << Sibling(" ", kFirstOfJanuary, kFirstOfJanuary) << "" << 0;
    // 29 February is accepted for every person, since only the 30th and 31st of February fail.
    QTest::newRow("29 February passes") << Parent("A", k29February, k29February, k29February) << "" << 0;
    QTest::newRow("31st of long months pass") << Sibling("A", k31March, k31December) << "" << 0;
    // The name check comes first: an empty name is reported even though the user's date, 31
    // February, is also wrong.
    QTest::newRow("name before date") << Sibling("", k31February, kFirstOfJanuary)
                                      << "Please Enter Your Name" << nameBox;
    QTest::newRow("your 30 February") << Parent("A", k30February, kFirstOfJanuary, kFirstOfJanuary)
                                      << "Please Enter Your Correct Date of Birth!" << unchanged;
    // Each of the four short months yields its own row, named by QTest::addRow from the label,
    // e.g. "your 31 June".
    for (const auto& [label, date] : {std::pair{"April", k31April}, {"June", k31June},
                                      {"September", k31September}, {"November", k31November}})
        QTest::addRow("your 31 %s", label) << Sibling("A", date, kFirstOfJanuary)
                                           << "Please Enter Correct Date of Birth !" << unchanged;
    // The user's date is checked before the friend's name, so the empty friend's name is not
    // reported.
    QTest::newRow("your date before friend's name") << Friendship("A", k31June, "", kFirstOfJanuary)
                                                    << "Please Enter Correct Date of Birth !" << unchanged;
    // An empty friend's name is reported ahead of the friend's bad date, since the name is checked
    // before the other people's dates.
    QTest::newRow("friend's name") << Friendship("A", kFirstOfJanuary, "", k31November)
                                   << "Please Enter Your Friend's Name" << friendBox;
    QTest::newRow("friend's 31 November") << Friendship("A", kFirstOfJanuary, "B", k31November)
                                          << "Please Enter Correct Date of Birth Of Your Friend!" << unchanged;
    QTest::newRow("friend's 31 February") << Friendship("A", kFirstOfJanuary, "B", k31February)
                                          << "Please Enter Correct Date of Birth Of Your Friend!" << unchanged;
    QTest::newRow("sibling's 30 February") << Sibling("A", kFirstOfJanuary, k30February)
                                           << "Please Enter Correct Date of Birth Of Your Sibling!" << unchanged;
    QTest::newRow("mother's 30 February") << Parent("A", kFirstOfJanuary, kFirstOfJanuary, k30February)
                                          << "Please Enter Correct Date of Birth Of Your Mother!" << unchanged;
    // Both parents' dates are wrong; the father is listed first in Parent, so his message comes
    // back.
    QTest::newRow("father before mother") << Parent("A", kFirstOfJanuary, k31April, k30February)
                                          << "Please Enter Correct Date of Birth Of Your Father!" << unchanged;
}

void PersonEntryTest::validation() {
    QFETCH(EntryForm, form);
    QFETCH(QString, message);
    QFETCH(int, focus);
    const auto failure = ValidateEntries(form);
    if (message.isEmpty()) {
        QVERIFY(!failure);
        return;
    }
    QVERIFY(failure);
    // A string_view need not end in a null, so the message is converted with its explicit length
    // before the comparison.
    QCOMPARE(QString::fromUtf8(failure->message.data(), qsizetype(failure->message.size())), message);
    QCOMPARE(int(failure->focus), focus);
}

QTEST_APPLESS_MAIN(PersonEntryTest)
#include "person_entry_test.moc"
