/*
 * Checks the friendship texts. Each sign's profile must exist and match the paragraph shape
 * recorded for it, and each pair sentence must be 68 to 156 characters long and pass the shared
 * prose check. Every failure message names the sign or the sentence number.
 */
#include <QtTest>

#include "signs/prose_checks.h"
#include "signs/sun_sign.h"
#include "tests/friendship/friendship_rules.h"
#include "tests/friendship/friendship_texts.h"

using namespace kinlume;
using testing::ParagraphShape;

class FriendshipTextsTest : public QObject {
    Q_OBJECT
private slots:
    void profiles();
    void pairSentences();
};

void FriendshipTextsTest::profiles() {
    // Each shape pairs a profile's opening words with a number that ParagraphFault checks the
    // paragraph against, listed in kSignNames order.
    constexpr std::array<ParagraphShape, kSignCount> shapes{{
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
    }};
    for (std::size_t i = 0; i < kSignCount; ++i) {
        const auto text = FriendshipProfileText(kSignNames[i]);
        // A sign with no profile fails here, before its shape is checked.
        QVERIFY(text);
        const QString fault = testing::ParagraphFault(*text, shapes[i]);
        // The fault is prefixed with the sign's name, so the failure message shows which profile
        // broke.
        QVERIFY2(fault.isEmpty(), qPrintable(QString(kSignNames[i].data()) + ": " + fault));
    }
}

void FriendshipTextsTest::pairSentences() {
    for (std::size_t i = 0; i < friendship::kPairSentences.size(); ++i) {
        const auto sentence = friendship::kPairSentences[i];
        // Sentences are numbered from 1 in the failure message.
        const QString where = QString("sentence %1: ").arg(i + 1);
        // Both bounds are inclusive: a sentence of 68 or of 156 characters passes.
        QVERIFY2(sentence.size() >= 68 && sentence.size() <= 156, qPrintable(where + "length"));
        const QString fault = testing::ProseFault(sentence);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    }
}

QTEST_APPLESS_MAIN(FriendshipTextsTest)
#include "friendship_texts_test.moc"
