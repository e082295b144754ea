/*
 * Checks the parents' profile texts sign by sign. Each of the first two tests pairs a sign name
 * from kSignNames with one ParagraphShape, an opening phrase and a number, and lets
 * testing::ParagraphFault report any mismatch as text. The third test takes the Virgo father text
 * apart by hand.
 */
#include <QtTest>

#include "signs/prose_checks.h"
#include "signs/sun_sign.h"
#include "tests/parent/parent_rules.h"

using namespace kinlume;
using testing::ParagraphShape;

class ParentTextsTest : public QObject {
    Q_OBJECT
private slots:
    void fatherProfiles();
    void motherProfiles();
    void virgoFatherHasTwoParagraphs();
};

void ParentTextsTest::fatherProfiles() {
    // The shapes are read by the same index as kSignNames, so they must stay in that array's
    // order, Aries first and Pisces last.
    constexpr std::array<ParagraphShape, kSignCount> shapes{{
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
    }};
    for (std::size_t i = 0; i < kSignCount; ++i) {
        const auto text = FatherProfileText(kSignNames[i]);
        // Stops the test before *text is read when a sign has no father text.
        QVERIFY(text);
        // Only Virgo gets true here; the last test shows that its father text holds two
        // paragraphs.
        const QString fault = testing::ParagraphFault(*text, shapes[i], kSignNames[i] == "Virgo");
        QVERIFY2(fault.isEmpty(), qPrintable(QString(kSignNames[i].data()) + ": " + fault));
    }
}

void ParentTextsTest::motherProfiles() {
    constexpr std::array<ParagraphShape, kSignCount> shapes{{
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
    }};
    for (std::size_t i = 0; i < kSignCount; ++i) {
        const auto text = MotherProfileText(kSignNames[i]);
        QVERIFY(text);
        // The mother texts are all checked with the default for that last argument.
        const QString fault = testing::ParagraphFault(*text, shapes[i]);
        QVERIFY2(fault.isEmpty(), qPrintable(QString(kSignNames[i].data()) + ": " + fault));
    }
}

void ParentTextsTest::virgoFatherHasTwoParagraphs() {
    // The numbers add up to Virgo's entry in fatherProfiles: a first part ending at 543, the four
    // bytes of CR LF CR LF, and a 769-byte second part give 543 + 4 + 769 = 1316.
    const std::string_view text = *FatherProfileText("Virgo");
    const auto gap = text.find("\r\n\r\n");
    QCOMPARE(gap, std::size_t{543});
    // From gap + 4 = 547 onward no CR or LF may appear, so the second paragraph runs unbroken to
    // the end.
    QCOMPARE(text.find_first_of("\r\n", gap + 4), std::string_view::npos);
    const auto second = text.substr(gap + 4);
    QCOMPARE(second.size(), std::size_t{769});
    QVERIFY(second.starts_with("However, since Virgos are not much prone to"));
}

// QTEST_APPLESS_MAIN runs these tests without creating a QApplication.
QTEST_APPLESS_MAIN(ParentTextsTest)
#include "parent_texts_test.moc"
