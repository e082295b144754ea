// Every paragraph and sentence that the three readings show is plain,
// single-line prose of an exact shape: the tables hold what the user reads,
// so a lost or doubled character shows here first.
#include <QtTest>
#include <span>

#include "readings/child_profiles.h"
#include "readings/friendship/friendship_rules.h"
#include "readings/friendship/friendship_texts.h"
#include "readings/parent/parent_rules.h"
#include "readings/sibling/sibling_texts.h"
#include "signs/sun_sign.h"
#include "test_support/prose_checks.h"

using namespace kinlume;
using testing::ParagraphShape;

namespace {

using ProfileLookup = std::optional<std::string_view> (*)(std::string_view);
using ProfileShapes = std::array<ParagraphShape, kSignCount>;

// Bundles one reading's profile lookup with the expected shape of each sign's paragraph;
// profiles() walks it sign by sign.
struct ProfileTable {
    const char* name;
    // Must return a text for every name in kSignNames, since profiles() fails at the first sign it
    // finds nothing for.
    ProfileLookup lookup;
    // Indexed in the same order as kSignNames, so each entry has to sit at its sign's position and
    // not be sorted any other way.
    ProfileShapes shapes;
    // The one sign, if any, whose paragraph holds an empty line.
    std::string_view signWithTwoParagraphs;
};

// Each shape pairs a paragraph's opening words with its full length in characters. A paragraph
// break counts towards that length: the Virgo father's 1316 is 543 characters, the four-character
// break and 769 characters (see virgoFatherHasTwoParagraphs). Of these four tables, only the
// father table names a two-paragraph sign.
const std::array<ProfileTable, 4> kProfileTables{{
    {"friendship",
     FriendshipProfileText,
     {{
         {"Friendship with an Arian can be a sweet-n-sour", 633},
         {"One cannot ask for a better friend than", 670},
         {"If you ever meet a person who can", 895},
         {"The best part to have a Cancerian as", 931},
         {"These people are in an elated mood when", 906},
         {"The Virgo male / female is one of", 1146},
         {"Libra is a great friend to make, and", 818},
         {"Your relationship with a Scorpio will always turn", 799},
         {"For the Sagittarian, friendship is a stimulating experience.", 898},
         {"In the realm of friendship, a Capricorn needs", 735},
         {"An Aquarian can make friends with almost everyone", 750},
         {"As a friend, Pisceans are very caring. They", 664},
     }},
     {}},
    {"child",
     ChildProfileText,
     {{
         {"The Aries child is a natural lover of", 746},
         {"Taurus being ruled by the earth sign means", 561},
         {"A Gemini child is highly talkative, sort of", 591},
         {"You are very attached to your home and", 441},
         {"Leo children are more careless than the average", 665},
         {"Virgo children typically take a long time to", 869},
         {"Physically speaking, Libra children are usually very cute", 853},
         {"Governed by their water sign, the Scorpio child", 889},
         {"From a tender age, Sagittarian children are fun", 631},
         {"A Capricorn child is told to be born", 689},
         {"An Aquarian child is very articulate and knows", 484},
         {"Pisces children are daydreamers. They are very sensitive", 544},
     }},
     {}},
    {"father",
     FatherProfileText,
     {{
         {"The Aries father is probably the best father", 691},
         {"If you happen to have a Taurus father,", 747},
         {"Gemini takes fatherhood lightheartedly and has a laidback", 577},
         {"All Cancerians possess a motherly heart, men included.", 700},
         {"Leo fathers are kind and good-natured provided they", 521},
         {"The Virgo father is truly embarrassed by any", 1316},
         {"The Libra man cherishes his own freedom, and", 831},
         {"Scorpio fathers are home loving individuals and will", 831},
         {"If you are hoping for a lot of", 885},
         {"Fatherhood means a lot of things to a", 745},
         {"Aquarian men generally have no inclination of becoming", 558},
         {"The Pisces Father can be categorized into two", 625},
     }},
     "Virgo"},
    {"mother",
     MotherProfileText,
     {{
         {"At the onset, the Aries mother would want", 687},
         {"The Taurus woman makes for a very good", 702},
         {"Gemini mothers have a ready wit and can", 738},
         {"Cancerian mothers can be identified easily by the", 481},
         {"Leo mothers are extremely proud of their family.", 472},
         {"Virgo makes a delightful mother, and is absolutely", 791},
         {"Calm and composed, the Libra mother is an", 597},
         {"If you have a Scorpio mother, chances are", 511},
         {"The typical Sagittarian mom is an ardent lover", 865},
         {"The Capricorn woman makes a perfect mother, since", 599},
         {"The Aquarian Mother is very proud of her", 501},
         {"Pisces mothers are generous and kindhearted. However, they", 472},
     }},
     {}},
}};

// Inclusive length bounds for every sentence in one pair table. The number a failure message shows
// is the array index plus firstNumber.
struct SentenceTable {
    const char* name;
    // A view onto the reading's own sentence array, so the test checks the very entries the
    // program shows.
    std::span<const std::string_view> sentences;
    std::size_t shortest;
    std::size_t longest;
    // How the sentences are numbered in messages: from 1 in the friendship
    // pair grid, from 0 in the sibling table.
    std::size_t firstNumber;
};

// Friendship sentences must be 68 to 156 characters long, so a 67-character one fails with
// "length". Its index 0 is reported as "sentence 1", while sibling index 0 stays "sentence 0".
const std::array<SentenceTable, 2> kSentenceTables{{
    {"friendship pairs", friendship::kPairSentences, 68, 156, 1},
    {"sibling pairs", sibling::kPairSentences, 54, 149, 0},
}};

}  // namespace

// Qt Test calls each *_data slot first and then runs the matching slot once for every row it adds.
class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void profiles_data();
    void profiles();
    void pairSentences_data();
    void pairSentences();
    void virgoFatherHasTwoParagraphs();
};

// Each row is named after its table and carries only the table's index, which profiles() and
// pairSentences() use to find it in the array.
void TextsTest::profiles_data() {
    QTest::addColumn<int>("table");
    for (std::size_t i = 0; i < kProfileTables.size(); ++i)
        QTest::newRow(kProfileTables[i].name) << static_cast<int>(i);
}

// Stops at the first sign whose paragraph fails, because QVERIFY returns from the slot. Later
// signs in that table are then not checked.
void TextsTest::profiles() {
    QFETCH(int, table);
    const ProfileTable& profiles = kProfileTables[static_cast<std::size_t>(table)];
    for (std::size_t i = 0; i < kSignCount; ++i) {
        const auto text = profiles.lookup(kSignNames[i]);
        // Fails here when the lookup comes back empty, before the text is dereferenced below.
        QVERIFY(text);
        // Only the sign named in the table may contain a paragraph break. For every other sign,
        // ParagraphFault is told there must be one paragraph.
        const bool twoParagraphs = kSignNames[i] == profiles.signWithTwoParagraphs;
        const QString fault = testing::ParagraphFault(*text, profiles.shapes[i], twoParagraphs);
        // Puts the sign's name in front of the fault, so the failure says which paragraph broke.
        QVERIFY2(fault.isEmpty(), qPrintable(QString(kSignNames[i].data()) + ": " + fault));
    }
}

void TextsTest::pairSentences_data() {
    QTest::addColumn<int>("table");
    for (std::size_t i = 0; i < kSentenceTables.size(); ++i)
        QTest::newRow(kSentenceTables[i].name) << static_cast<int>(i);
}

// For each sentence the length is checked before the prose, and the first failure ends the row.
void TextsTest::pairSentences() {
    QFETCH(int, table);
    const SentenceTable& sentences = kSentenceTables[static_cast<std::size_t>(table)];
    for (std::size_t i = 0; i < sentences.sentences.size(); ++i) {
        const auto sentence = sentences.sentences[i];
        const QString where = QString("sentence %1: ").arg(i + sentences.firstNumber);
        // Both bounds are inclusive: a sentence exactly shortest or longest characters long
        // passes.
        QVERIFY2(sentence.size() >= sentences.shortest && sentence.size() <= sentences.longest,
                 qPrintable(where + "length"));
        const QString fault = testing::ProseFault(sentence);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    }
}

// The one paragraph with a break, checked down to its exact parts: 543 characters, the break, then
// 769 characters. 543 + 4 + 769 = 1316, the length in the father table.
void TextsTest::virgoFatherHasTwoParagraphs() {
    const std::string_view text = *FatherProfileText("Virgo");
    // A blank line written as two CRLF pairs is what separates the two paragraphs.
    const auto gap = text.find("\r\n\r\n");
    QCOMPARE(gap, std::size_t{543});
    // No CR or LF may follow the break, so there are exactly two paragraphs and no trailing line
    // ending.
    QCOMPARE(text.find_first_of("\r\n", gap + 4), std::string_view::npos);
    const auto second = text.substr(gap + 4);
    QCOMPARE(second.size(), std::size_t{769});
    QVERIFY(second.starts_with("However, since Virgos are not much prone to"));
}

// Runs without creating a QApplication, since these checks only read text tables.
QTEST_APPLESS_MAIN(TextsTest)
#include "texts_test.moc"
