/*
 * Tests ComputeParentResult and the profile lookups without any widgets. Run puts a child sign and
 * two parent signs into a fresh ReadingsState and computes the verdicts. The tests count each
 * verdict over the whole grid and check chosen cells and the diagonal where all three signs match.
 * They also check what happens when the child or a parent has no known sign.
 */
#include "readings/parent/parent_rules.h"

#include <QtTest>
#include <map>

#include "signs/sun_sign.h"

using namespace kinlume;

namespace {

// Starts from a default state, whose two verdict strings are empty, as unknownSigns relies on.
ReadingsState Run(std::string_view child, std::string_view father, std::string_view mother) {
    ReadingsState state;
    state.YourSign = child;
    state.FatherSign = father;
    state.MotherSign = mother;
    ComputeParentResult(state);
    return state;
}

// The verdict texts are written out again rather than taken from the header, so a changed header
// text fails these tests.
constexpr std::string_view kVeryWell = "You Both Get Along Very Well";
constexpr std::string_view kOk = "You Get Along OK";
constexpr std::string_view kDifficult = "You Both Find It Difficult to Get Along";

}  // namespace

class ParentRulesTest : public QObject {
    Q_OBJECT
private slots:
    void verdictCounts();
    void knownCells_data();
    void knownCells();
    void sameSignParents();
    void unknownSigns();
};

// All 144 child and parent pairs are run, with both parents given the same sign. The father counts
// add up to 24 + 37 + 83 = 144 and the mother counts to 24 + 51 + 69 = 144, so every cell gives
// one of the three texts.
void ParentRulesTest::verdictCounts() {
    std::map<std::string, int> fathers, mothers;
    for (auto child : kSignNames)
        for (auto parent : kSignNames) {
            const auto state = Run(child, parent, parent);
            ++fathers[state.FatherCompatibility];
            ++mothers[state.MotherCompatibility];
        }
    QCOMPARE(fathers[std::string(kVeryWell)], 24);
    QCOMPARE(fathers[std::string(kOk)], 37);
    QCOMPARE(fathers[std::string(kDifficult)], 83);
    QCOMPARE(mothers[std::string(kVeryWell)], 24);
    QCOMPARE(mothers[std::string(kOk)], 51);
    QCOMPARE(mothers[std::string(kDifficult)], 69);
}

// Each row gives a child sign, one sign for both parents, and the expected father and mother
// verdicts. For example, Pisces/Aries reads 'V' at the start of the father grid's Pisces row and
// 'D' at the start of the mother grid's Pisces row.
void ParentRulesTest::knownCells_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("father");
    QTest::addColumn<QString>("mother");
    // data() can be handed to QString here because each view points at a whole string literal,
    // which ends in a terminating null.
    const QString v(kVeryWell.data()), o(kOk.data()), d(kDifficult.data());
    QTest::newRow("Aries/Leo") << "Aries" << "Leo" << v << o;
    QTest::newRow("Pisces/Aries") << "Pisces" << "Aries" << v << d;
    QTest::newRow("Virgo/Libra") << "Virgo" << "Libra" << d << v;
    QTest::newRow("Pisces/Capricorn") << "Pisces" << "Capricorn" << o << o;
    QTest::newRow("Aquarius/Pisces") << "Aquarius" << "Pisces" << d << v;
    QTest::newRow("Scorpio/Cancer") << "Scorpio" << "Cancer" << v << o;
    QTest::newRow("Gemini/Sagittarius") << "Gemini" << "Sagittarius" << o << o;
    QTest::newRow("Capricorn/Taurus") << "Capricorn" << "Taurus" << v << o;
}

void ParentRulesTest::knownCells() {
    QFETCH(QString, child);
    QFETCH(QString, parent);
    QFETCH(QString, father);
    QFETCH(QString, mother);
    const auto state = Run(child.toStdString(), parent.toStdString(), parent.toStdString());
    QCOMPARE(QString::fromStdString(state.FatherCompatibility), father);
    QCOMPARE(QString::fromStdString(state.MotherCompatibility), mother);
}

// On the diagonal every father cell is 'D'. Every mother cell is 'V' except Pisces, whose row ends
// in 'D'.
void ParentRulesTest::sameSignParents() {
    for (auto sign : kSignNames) {
        const auto state = Run(sign, sign, sign);
        QCOMPARE(state.FatherCompatibility, std::string(kDifficult));
        QCOMPARE(state.MotherCompatibility, std::string(sign == "Pisces" ? kDifficult : kVeryWell));
    }
}

// Runs a child with no sign, then clears the sign after a good run to show earlier verdicts are
// kept. It also checks that empty parent signs read as difficult, and that profile lookups fail
// for an empty name and for "PISCES" in capitals, so sign names must match exactly.
void ParentRulesTest::unknownSigns() {
    // Before any reading has given the user a sign, both verdicts stay as they were.
    ReadingsState state = Run("", "Leo", "Leo");
    QVERIFY(state.FatherCompatibility.empty());
    QVERIFY(state.MotherCompatibility.empty());
    state = Run("Aries", "Leo", "Leo");
    state.YourSign.clear();
    ComputeParentResult(state);
    QCOMPARE(state.FatherCompatibility, std::string(kVeryWell));
    QCOMPARE(state.MotherCompatibility, std::string(kOk));
    // A parent without a sign reads as difficult.
    state = Run("Aries", "", "");
    QCOMPARE(state.FatherCompatibility, std::string(kDifficult));
    QCOMPARE(state.MotherCompatibility, std::string(kDifficult));
    QVERIFY(!FatherProfileText(""));
    QVERIFY(!MotherProfileText("PISCES"));
}

// No application object is created, since these tests build no widgets.
QTEST_APPLESS_MAIN(ParentRulesTest)
#include "parent_rules_test.moc"
