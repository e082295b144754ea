/*
 * Checks ComputeSiblingResult against the whole verdict grid and pair sentence table, with no
 * widgets involved. Run fills a fresh ReadingsState with two sign names and returns it after one
 * computation, so each case sees only that call's output. The cases cover the count of each
 * verdict over all 144 ordered pairs, the one pair whose verdict depends on order, sentences
 * quoted for chosen pairs, the sentence lookup's symmetry and reach, and what an unknown sign
 * leaves behind.
 */
#include "readings/sibling/sibling_rules.h"

#include <QtTest>
#include <map>
#include <set>

#include "readings/child_profiles.h"
#include "signs/sun_sign.h"

using namespace kinlume;

namespace {

// A new state each time means the pair sentence starts empty, so nothing can carry over from
// another call.
ReadingsState Run(std::string_view you, std::string_view sibling) {
    ReadingsState state;
    state.YourSign = you;
    state.SiblingSign = sibling;
    ComputeSiblingResult(state);
    return state;
}

}  // namespace

class SiblingRulesTest : public QObject {
    Q_OBJECT
private slots:
    void levelCountsAndTheOneAsymmetricPair();
    void quotedPairs_data();
    void quotedPairs();
    void sentencesAreSymmetricAndDistinct();
    void unknownPairKeepsSentenceAndGetsAlongVeryWell();
};

// The three counts add to 144, one per ordered pair, and every pair but Cancer-Capricorn must give
// the same verdict both ways; changing one grid cell therefore means changing its mirror and these
// counts together.
void SiblingRulesTest::levelCountsAndTheOneAsymmetricPair() {
    std::map<std::string, int> counts;
    for (auto a : kSignNames)
        for (auto b : kSignNames) {
            const auto verdict = Run(a, b).SiblingCompatibility;
            ++counts[verdict];
            const bool cancerCapricorn = (a == "Cancer" && b == "Capricorn") || (a == "Capricorn" && b == "Cancer");
            if (!cancerCapricorn) QCOMPARE(verdict, Run(b, a).SiblingCompatibility);
        }
    QCOMPARE(counts["You Both Get Along Very Well"], 61);
    QCOMPARE(counts["You Get Along OK"], 29);
    QCOMPARE(counts["You Both Do Not Get Along At all"], 54);
    QCOMPARE(Run("Cancer", "Capricorn").SiblingCompatibility, "You Both Get Along Very Well");
    QCOMPARE(Run("Capricorn", "Cancer").SiblingCompatibility, "You Get Along OK");
    // Same-sign pairs need not get along very well: Leo and Capricorn each read OK with
    // themselves.
    QCOMPARE(Run("Leo", "Leo").SiblingCompatibility, "You Get Along OK");
    QCOMPARE(Run("Capricorn", "Capricorn").SiblingCompatibility, "You Get Along OK");
}

void SiblingRulesTest::quotedPairs_data() {
    QTest::addColumn<QString>("you");
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("Aries-Aries") << "Aries" << "Aries" << "You Both Get Along Very Well"
        << "You both get along pretty well. Though your tempers may be fierce and there will be wild "
           "battles but on the whole you share an exciting relationship.";
    // Verdict and sentence come from separate tables, so they can disagree, as here, where a
    // wonderful relationship sits beside the lowest verdict.
    QTest::newRow("Gemini-Virgo") << "Gemini" << "Virgo" << "You Both Do Not Get Along At all"
        << "You share a wonderful relationship. You can live together fight and laugh at each other.";
    // Pisces-Virgo is looked up as Virgo-Pisces: with Virgo at 5 and Pisces at 11, the index is
    // 5*12 - 5*4/2 + 6 = 56, the last of Virgo's seven sentences.
    QTest::newRow("Pisces-Virgo") << "Pisces" << "Virgo" << "You Both Get Along Very Well"
        << "This is one of the perfect matches and you will share a balanced and harmonious relationship.";
    QTest::newRow("Leo-Leo") << "Leo" << "Leo" << "You Get Along OK"
        << "Both of you share a loud and fiery relationship and can bring the whole house down with your antics.";
    // Cancer-Capricorn reads very well the other way round, but shares this sentence.
    QTest::newRow("Capricorn-Cancer") << "Capricorn" << "Cancer" << "You Get Along OK"
        << "You learn to compromise and get along with each other.";
    QTest::newRow("Aquarius-Scorpio") << "Aquarius" << "Scorpio" << "You Both Do Not Get Along At all"
        << "You both will have a thinking relationship with different views on subjects and always "
           "ready to compete with each other.";
}

void SiblingRulesTest::quotedPairs() {
    QFETCH(QString, you);
    QFETCH(QString, sibling);
    QFETCH(QString, verdict);
    QFETCH(QString, sentence);
    const auto state = Run(you.toStdString(), sibling.toStdString());
    QCOMPARE(QString::fromStdString(state.SiblingCompatibility), verdict);
    QCOMPARE(QString::fromStdString(state.SiblingPairSentence), sentence);
}

// 78 is 12*13/2, the unordered pairs counting a sign with itself; getting 78 distinct sentences
// from 144 ordered pairs shows the index reaches every slot of the table and no two pairs share
// one.
void SiblingRulesTest::sentencesAreSymmetricAndDistinct() {
    std::set<std::string> distinct;
    for (auto a : kSignNames)
        for (auto b : kSignNames) {
            const auto sentence = Run(a, b).SiblingPairSentence;
            QCOMPARE(sentence, Run(b, a).SiblingPairSentence);
            distinct.insert(sentence);
        }
    QCOMPARE(distinct.size(), std::size_t{78});
}

// Clearing the sibling's sign makes the pair unknown: the Gemini-Virgo sentence stays, and the
// verdict moves from not at all to very well, the reading for an unknown pair.
void SiblingRulesTest::unknownPairKeepsSentenceAndGetsAlongVeryWell() {
    ReadingsState state = Run("Gemini", "Virgo");
    const auto sentence = state.SiblingPairSentence;
    state.SiblingSign.clear();
    ComputeSiblingResult(state);
    QCOMPARE(state.SiblingPairSentence, sentence);
    QCOMPARE(state.SiblingCompatibility, "You Both Get Along Very Well");
    // A name outside the twelve signs also gets no child profile.
    QVERIFY(!ChildProfileText("Ophiuchus"));
}

// The rules touch no widgets, so no application object is created.
QTEST_APPLESS_MAIN(SiblingRulesTest)
#include "sibling_rules_test.moc"
