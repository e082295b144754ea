/*
 * Checks the sibling texts. Each sign's child profile must exist and fit its expected
 * ParagraphShape, and every pair sentence must stay within fixed length bounds and pass the shared
 * prose check. Each failure message names the sign or sentence index at fault.
 */
#include <QtTest>

#include "signs/prose_checks.h"
#include "signs/sun_sign.h"
#include "tests/sibling/sibling_rules.h"
#include "tests/sibling/sibling_texts.h"

using namespace kinlume;
using testing::ParagraphShape;

class SiblingTextsTest : public QObject {
    Q_OBJECT
private slots:
    void childProfiles();
    void pairSentences();
};

void SiblingTextsTest::childProfiles() {
    // The order must follow kSignNames, because entry i is checked against the profile for
    // kSignNames[i].
    constexpr std::array<ParagraphShape, kSignCount> shapes{{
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
    }};
    for (std::size_t i = 0; i < kSignCount; ++i) {
        const auto text = ChildProfileText(kSignNames[i]);
        // Stops the test here when no profile comes back, before *text is dereferenced.
        QVERIFY(text);
        const QString fault = testing::ParagraphFault(*text, shapes[i]);
        // The sign name is put before the fault, so the report says which profile failed.
        QVERIFY2(fault.isEmpty(), qPrintable(QString(kSignNames[i].data()) + ": " + fault));
    }
}

void SiblingTextsTest::pairSentences() {
    for (std::size_t i = 0; i < sibling::kPairSentences.size(); ++i) {
        const auto sentence = sibling::kPairSentences[i];
        const QString where = QString("sentence %1: ").arg(i);
        // Both bounds are inclusive: 54 and 149 characters pass, while 53 or 150 fail.
        QVERIFY2(sentence.size() >= 54 && sentence.size() <= 149, qPrintable(where + "length"));
        const QString fault = testing::ProseFault(sentence);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    }
}

QTEST_APPLESS_MAIN(SiblingTextsTest)
#include "sibling_texts_test.moc"
