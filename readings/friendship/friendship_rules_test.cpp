/*
 * Checks the friendship rules by feeding sign names through Run, which fills a fresh ReadingsState
 * and calls ComputeFriendshipVerdict and then ComputeFriendshipPairSentence, and by flattening
 * trait lines with Lines so they compare as plain strings. The tests walk every ordered pair of
 * signs in kSignNames. They pin the "two signs apart" verdict rule, check that trait lines depend
 * on the user's sign alone, require pair sentences to be symmetric, and confirm that an unknown
 * user sign leaves earlier results untouched.
 */
#include "readings/friendship/friendship_rules.h"

#include <QtTest>
#include <set>

#include "signs/sun_sign.h"

using namespace kinlume;

namespace {

// Each call starts from a default-constructed state, so no result from an earlier call can leak
// into the next one.
ReadingsState Run(std::string_view you, std::string_view yourFriend) {
    ReadingsState state;
    state.YourSign = you;
    state.FriendSign = yourFriend;
    ComputeFriendshipVerdict(state);
    ComputeFriendshipPairSentence(state);
    return state;
}

// Copies the strings that InOrder points at, so traits from two separate readings can be compared
// by value and in a fixed order.
std::vector<std::string> Lines(const TraitLines& traits) {
    std::vector<std::string> lines;
    for (const std::string* line : traits.InOrder()) lines.push_back(*line);
    return lines;
}

}  // namespace

class FriendshipRulesTest : public QObject {
    Q_OBJECT
private slots:
    void goodFriendsAreTwoSignsApart();
    void traitLines();
    void pairSentences();
    void unknownSignsKeepPreviousResults();
};

void FriendshipRulesTest::goodFriendsAreTwoSignsApart() {
    int good = 0;
    for (std::size_t a = 0; a < kSignCount; ++a)
        for (std::size_t b = 0; b < kSignCount; ++b) {
            const auto verdict = Run(kSignNames[a], kSignNames[b]).FriendshipCompatibility;
            // Cyclic distance between the two sign indices. With twelve signs, indices 0 and 2
            // give (0 + 12 - 2) % 12 = 10, which is kSignCount - 2, so the pair counts as two
            // apart in either direction.
            const std::size_t distance = (a + kSignCount - b) % kSignCount;
            const bool twoApart = distance == 2 || distance == kSignCount - 2;
            QCOMPARE(verdict, std::string(twoApart ? kGoodFriends : kCouldBeBetterFriends));
            good += twoApart;
        }
    // Each of the twelve signs has exactly two partners two steps away, one on each side, so 12 ×
    // 2 = 24 of the 144 ordered pairs get the good verdict.
    QCOMPARE(good, 24);
    QCOMPARE(Run("Aries", "Gemini").FriendshipCompatibility, "You Both Are Very Good Friends");
    QCOMPARE(Run("Aquarius", "Aries").FriendshipCompatibility, "You Both Are Very Good Friends");
    QCOMPARE(Run("Aries", "Libra").FriendshipCompatibility, "You both Could Be Better Friends");
}

void FriendshipRulesTest::traitLines() {
    const std::vector<std::string> aries{"You may let down your friend sometimes",
                                         "You do not care about your friend's feelings at all",
                                         "You are an extrovert",
                                         "You may not always be loyal to your friend",
                                         "You love adventures",
                                         "You keep the relationship going at all costs",
                                         "You do not listen to your friend at all"};
    const std::vector<std::string> taurus{"You are always there for your friend",
                                          "You care about each other a lot",
                                          "You are an introvert",
                                          "You are highly loyal to each other",
                                          "You hate adventures",
                                          "You do not initiate anything in your relationship",
                                          "You listen to your friend sometimes"};
    QCOMPARE(Lines(Run("Aries", "Pisces").FriendshipTraits), aries);
    QCOMPARE(Lines(Run("Taurus", "Aries").FriendshipTraits), taurus);
    // The lines follow the user's sign only.
    QCOMPARE(Lines(Run("Aries", "Taurus").FriendshipTraits), Lines(Run("Aries", "Leo").FriendshipTraits));

    // The expected strings are compared character for character, spacing included, so any change
    // to the trait texts must be mirrored here.
    const auto aquarius = Run("Aquarius", "Aries").FriendshipTraits;
    QCOMPARE(aquarius.Adventurous, " You love adventures");
    QCOMPARE(aquarius.Outgoing, "You are not as outgoing as your friend would like you to be");
    QCOMPARE(Run("Gemini", "Aries").FriendshipTraits.Adventurous, "You love adventures");
    const auto pisces = Run("Pisces", "Pisces").FriendshipTraits;
    QCOMPARE(pisces.Loyal, "You may be loyal to each other most of the times");
    QCOMPARE(pisces.Initiator, "You do not initiate anything in your relationship");
    QCOMPARE(pisces.Listener, "You listen to all that your friend has to say");
    QCOMPARE(Run("Capricorn", "Leo").FriendshipTraits.Caring, "You may care for your friend at times");
    QCOMPARE(Run("Libra", "Leo").FriendshipTraits.Initiator, "You keep the relationship going at all costs");
    QCOMPARE(Run("Virgo", "Leo").FriendshipTraits.Initiator, "You may forgive your friend sometimes");
}

void FriendshipRulesTest::pairSentences() {
    std::set<std::string> distinct;
    for (auto a : kSignNames)
        for (auto b : kSignNames) {
            const auto sentence = Run(a, b).FriendshipPairSentence;
            QVERIFY(!sentence.empty());
            // The sentence must not depend on argument order, so only unordered pairs need table
            // entries.
            QCOMPARE(sentence, Run(b, a).FriendshipPairSentence);
            distinct.insert(sentence);
        }
    // Twelve same-sign pairs plus 66 mixed pairs give 78 unordered pairs. Capricorn-Aquarius and
    // Capricorn-Pisces share one sentence, which leaves 77 distinct texts.
    QCOMPARE(distinct.size(), std::size_t{77});
    QCOMPARE(Run("Aries", "Aries").FriendshipPairSentence,
             "This is an electric friendship. You can have a good time if both of you are understanding "
             "else this can turn into a selfish match");
    QCOMPARE(Run("Taurus", "Aries").FriendshipPairSentence,
             "This is a balanced friendship in which one will be cautious while the other will be assertive");
    const std::string opposites =
        "You both are opposites but can work in harmony with each other if you understand each other.";
    QCOMPARE(Run("Capricorn", "Aquarius").FriendshipPairSentence, opposites);
    QCOMPARE(Run("Pisces", "Capricorn").FriendshipPairSentence, opposites);
    QCOMPARE(Run("Pisces", "Pisces").FriendshipPairSentence,
             "This is a very sensitive and emotional relationship where both of you share a strong "
             "spiritual and mental understanding");
    // Aquarius-Pisces has its own entry and must not fall through to the shared opposites
    // sentence.
    QVERIFY(Run("Aquarius", "Pisces").FriendshipPairSentence != opposites);
}

void FriendshipRulesTest::unknownSignsKeepPreviousResults() {
    ReadingsState state = Run("Leo", "Libra");
    // Copied before the sign is cleared so the checks below can prove that every field is still
    // unchanged.
    const ReadingsState before = state;
    // An empty string matches none of the sign names, so both compute functions take their
    // "unknown sign" path.
    state.YourSign.clear();
    ComputeFriendshipVerdict(state);
    ComputeFriendshipPairSentence(state);
    QCOMPARE(state.FriendshipCompatibility, before.FriendshipCompatibility);
    QCOMPARE(Lines(state.FriendshipTraits), Lines(before.FriendshipTraits));
    QCOMPARE(state.FriendshipPairSentence, before.FriendshipPairSentence);
    // The profile lookup is case-sensitive: the lowercase name yields no text, while the
    // capitalised name does.
    QVERIFY(!FriendshipProfileText("leo"));
    QVERIFY(FriendshipProfileText("Leo"));
}

// Runs the test slots without creating an application object. The moc include that follows is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(FriendshipRulesTest)
#include "friendship_rules_test.moc"
