/*
 * Checks the sun-sign lookup with zero-based month and day indices, where every month accepts days
 * 0 to 30. Boundary rows come from a table of the last day of each month's first sign, so 19
 * January becomes month 0, day 18, Capricorn, and day 19 becomes Aquarius. Other tests walk the
 * whole index grid, probe just outside it, and check that a missing sign leaves a string as it
 * was.
 */
#include "signs/sun_sign.h"

#include <QtTest>

using namespace kinlume;

class SunSignTest : public QObject {
    Q_OBJECT
private slots:
    void signBoundaries_data();
    void signBoundaries();
    void outOfRangeIndicesGiveNoSign();
    void everyDayOfTheYearHasASign();
    void signIndex();
    void unknownSignKeepsThePreviousValue();
};

void SunSignTest::signBoundaries_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");
    // Last day of each month's first sign and first day of its second sign.
    const struct { int month; int boundary; const char* first; const char* second; } rows[] = {
        {1, 19, "Capricorn", "Aquarius"}, {2, 18, "Aquarius", "Pisces"},  {3, 20, "Pisces", "Aries"},
        {4, 20, "Aries", "Taurus"},       {5, 20, "Taurus", "Gemini"},    {6, 20, "Gemini", "Cancer"},
        {7, 20, "Cancer", "Leo"},         {8, 20, "Leo", "Virgo"},        {9, 20, "Virgo", "Libra"},
        {10, 20, "Libra", "Scorpio"},     {11, 20, "Scorpio", "Sagittarius"},
        {12, 20, "Sagittarius", "Capricorn"},
    };
    for (const auto& r : rows) {
        // Rows are named day/month in calendar numbers. Each month gets four rows: the boundary
        // day, the day after it, and the first and last index. The last index is day 30 even in
        // February, and it gives the second sign.
        QTest::addRow("%d/%d", r.boundary, r.month) << r.month - 1 << r.boundary - 1 << r.first;
        QTest::addRow("%d/%d", r.boundary + 1, r.month) << r.month - 1 << r.boundary << r.second;
        QTest::addRow("1/%d", r.month) << r.month - 1 << 0 << r.first;
        QTest::addRow("31/%d", r.month) << r.month - 1 << 30 << r.second;
    }
    // Index 28 of month 1 is 29 February, which none of the table's rows reaches.
    QTest::newRow("29 February") << 1 << 28 << "Pisces";
}

void SunSignTest::signBoundaries() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, sign);
    const auto derived = SunSignFromDate(month, day);
    QVERIFY(derived.has_value());
    QCOMPARE(QString::fromUtf8(derived->data(), static_cast<qsizetype>(derived->size())), sign);
}

void SunSignTest::outOfRangeIndicesGiveNoSign() {
    // Each pair is one step outside the range of months 0 to 11 and days 0 to 30, on one axis or
    // both.
    for (const auto& [month, day] : {std::pair{-1, 0}, {12, 0}, {0, -1}, {0, 31}, {11, 31}, {-1, -1}})
        QVERIFY2(!SunSignFromDate(month, day), qPrintable(QString("%1/%2").arg(day).arg(month)));
}

void SunSignTest::everyDayOfTheYearHasASign() {
    // Walking a year day by day passes through each sign once, in sign order,
    // starting from Capricorn on 1 January.
    std::vector<std::string_view> runs;
    for (int month = 0; month < 12; ++month)
        for (int day = 0; day < 31; ++day) {
            const auto sign = SunSignFromDate(month, day);
            QVERIFY(sign);
            if (runs.empty() || runs.back() != *sign) runs.push_back(*sign);
        }
    // There are thirteen runs, not twelve, because December ends back in Capricorn, the sign that
    // January started with.
    QCOMPARE(runs.size(), std::size_t{13});
    // With Aries at index 0, Capricorn is 9, so run 1 must be kSignNames[10], Aquarius, and run 12
    // wraps to (9+1+11)%12 = 9, Capricorn again.
    for (std::size_t i = 0; i < 12; ++i) QCOMPARE(runs[i + 1], kSignNames[(9 + 1 + i) % 12]);
}

void SunSignTest::signIndex() {
    QCOMPARE(SignIndex("Aries"), std::optional<std::size_t>(0));
    QCOMPARE(SignIndex("Pisces"), std::optional<std::size_t>(11));
    // Only an exact match counts: a change of case, a trailing blank or an empty name gives no
    // index.
    QVERIFY(!SignIndex("aries"));
    QVERIFY(!SignIndex(""));
    QVERIFY(!SignIndex("Aries "));
}

void SunSignTest::unknownSignKeepsThePreviousValue() {
    std::string sign = "Leo";
    // Month index 12 gives no sign, so AssignSign must leave the previous value in place.
    AssignSign(sign, SunSignFromDate(12, 0));
    QCOMPARE(sign, std::string("Leo"));
    AssignSign(sign, SunSignFromDate(0, 0));
    QCOMPARE(sign, std::string("Capricorn"));
}

QTEST_APPLESS_MAIN(SunSignTest)
#include "sun_sign_test.moc"
