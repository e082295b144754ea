/*
 * Drives the friendship input and result forms through the test fixture as a user would: it picks
 * list entries by index, clicks buttons, lets queued events settle, and then checks widgets by
 * object name. One test runs a reading and checks every label and profile against the rule tables.
 * Another goes back and runs the reading again with new dates. A data-driven test checks which
 * failure is reported first and where focus goes, and two tests walk the Tab chains of both forms.
 * Each test builds its own Fixture, so state and shown messages do not carry over.
 */
#include <QAccessible>
#include <QTabWidget>
#include <QtTest>

#include "formkit/qt_text.h"
#include "readings/friendship/friendship_rules.h"
#include "readings/friendship/friendship_texts.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {
const QString kInput = FriendshipReading().input;
// Object name of the result form, used to find it through the fixture after a run.
const QString kResult = FriendshipReading().result;
}  // namespace

class FriendshipFormsTest : public QObject {
    Q_OBJECT
private slots:
    void runFillsEveryField();
    void backThenRunAgainRefillsEverything();
    void validationMessagesAndFocus_data();
    void validationMessagesAndFocus();
    void focusOrder();
    void resultFocusOrder();
};

void FriendshipFormsTest::runFillsEveryField() {
    Fixture f;
    QWidget* input = f.OpenFilled(FriendshipReading());
    // List indexes start at zero: day index 13 is the 14th and month index 7 is August.
    Pick(input, "cboDate", 13);  // 14 August: Leo
    Pick(input, "cboMonth", 7);
    Pick(input, "cboFriendDate", 2);  // 3 June: Gemini
    Pick(input, "cboFriendMonth", 5);
    Pick(input, "cboFriendYear", 150);
    Click(input, "cmdCompatibilityWithFriend");
    Settle();
    QVERIFY(!input->isVisible());
    QWidget* result = f.Form(kResult);
    QVERIFY(result && result->isVisible());
    QCOMPARE(result->windowTitle(), QStringLiteral("Orvane Friendship Compatibility Test"));

    auto* tabs = Find<QTabWidget>(result, "SSTab1");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Friendship Profile"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Friendship Compatibility"));
    // A tab widget keeps its pages inside its own page stack, so the page's grandparent, not its
    // parent, is the tab control.
    QCOMPARE(Find<QWidget>(result, "Frame1")->parentWidget()->parentWidget(), tabs);

    QCOMPARE(TextOf(result, "lblYourSunSign"), QStringLiteral("Leo"));
    QCOMPARE(TextOf(result, "lblYourFriendsSunSign"), QStringLiteral("Gemini"));
    QCOMPARE(TextOf(result, "txtYourFriendshipProfile"), ToQString(*FriendshipProfileText("Leo")));
    QCOMPARE(TextOf(result, "txtYourFriendsFriendshipProfile"), ToQString(*FriendshipProfileText("Gemini")));
    // Leo's verdict row is BBGBBBGBBBBB; column 2, Gemini, holds G, so the good-friends verdict is
    // expected.
    QCOMPARE(TextOf(result, "lblFriendshipCompatibility"), QStringLiteral("You Both Are Very Good Friends"));
    // Leo is sign 4 and Gemini sign 2; kPairSentenceNumbers[4][2] is 26, and the one-based number
    // 26 is index 25.
    QCOMPARE(TextOf(result, "lblFriendshipCompatibilityResult"), ToQString(friendship::kPairSentences[25]));
    const QStringList traits{"You may let down your friend sometimes",
                             "You care about each other a lot",
                             "You are an extrovert",
                             "You are highly loyal to each other",
                             "You do not mind adventures",
                             "You keep the relationship going at all costs",
                             "You listen to your friend sometimes"};
    const QStringList labels{"lblDependable", "lblCaring",     "lblOutgoing", "lblLoyal",
                             "lblAdventurous", "lblInitiator", "lblListener"};
    // Leo's trait line choices are 1,2,1,2,3,1,2, which pick these seven lines in trait order.
    for (int i = 0; i < labels.size(); ++i) QCOMPARE(TextOf(result, labels[i]), traits[i]);
    // Screen readers read the sign with its heading.
    QCOMPARE(QAccessible::queryAccessibleInterface(Find<QLabel>(result, "lblYourSunSign")->parentWidget())
                 ->text(QAccessible::Name),
             QStringLiteral("Your Sun Sign: Leo"));
    QCOMPARE(f.state.YourSign, std::string("Leo"));
    QCOMPARE(f.state.FriendSign, std::string("Gemini"));
}

void FriendshipFormsTest::backThenRunAgainRefillsEverything() {
    Fixture f;
    QWidget* input = f.OpenFilled(FriendshipReading());
    // Capricorn's row has B in Capricorn's column, hence the weaker verdict below.
    Click(input, "cmdCompatibilityWithFriend");  // 1 January: Capricorn and Capricorn
    Settle();
    QWidget* result = f.Form(kResult);
    QCOMPARE(TextOf(result, "lblFriendshipCompatibility"), QStringLiteral("You both Could Be Better Friends"));
    // Leaves the second tab open so the rerun can show that the result opens on the first tab
    // again.
    Find<QTabWidget>(result, "SSTab1")->setCurrentIndex(1);
    Click(result, "cmdBack");
    Settle();
    Pick(input, "cboMonth", 0);
    Pick(input, "cboDate", 25);  // 26 January: Aquarius
    Pick(input, "cboFriendMonth", 3);  // 1 April: Aries
    Click(input, "cmdCompatibilityWithFriend");
    Settle();
    result = f.Form(kResult);
    QCOMPARE(Find<QTabWidget>(result, "SSTab1")->currentIndex(), 0);
    QCOMPARE(TextOf(result, "lblYourSunSign"), QStringLiteral("Aquarius"));
    QCOMPARE(TextOf(result, "lblYourFriendsSunSign"), QStringLiteral("Aries"));
    QCOMPARE(TextOf(result, "lblFriendshipCompatibility"), QStringLiteral("You Both Are Very Good Friends"));
    // Aquarius against Aries reads G, and an Aquarius user gets the adventure line with its own
    // leading blank.
    QCOMPARE(TextOf(result, "lblAdventurous"), QStringLiteral(" You love adventures"));
    QCOMPARE(TextOf(result, "txtYourFriendshipProfile"), ToQString(*FriendshipProfileText("Aquarius")));
}

void FriendshipFormsTest::validationMessagesAndFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("friendDay");
    QTest::addColumn<int>("friendMonth");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("your name") << "" << "BOB" << 30 << 1 << 0 << 0 << "Please Enter Your Name" << "txtName";
    // The friend's name is empty here, yet the date message is expected, so the user's date is
    // checked before the friend's name.
    QTest::newRow("your 30 February") << "A" << "" << 29 << 1 << 0 << 0
                                      << "Please Enter Your Correct Date of Birth!" << "cmdCompatibilityWithFriend";
    // The February row and this 31 June row expect different wordings for an impossible date.
    QTest::newRow("your 31 June") << "A" << "B" << 30 << 5 << 0 << 0 << "Please Enter Correct Date of Birth !"
                                  << "cmdCompatibilityWithFriend";
    // Index 30 with month 10 is 31 November, but the empty name is reported first.
    QTest::newRow("friend's name") << "A" << "" << 0 << 0 << 30 << 10 << "Please Enter Your Friend's Name"
                                   << "txtFriendName";
    QTest::newRow("friend's 31 November") << "A" << "B" << 0 << 0 << 30 << 10
                                          << "Please Enter Correct Date of Birth Of Your Friend!"
                                          << "cmdCompatibilityWithFriend";
}

void FriendshipFormsTest::validationMessagesAndFocus() {
    QFETCH(QString, name);
    QFETCH(QString, friendName);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, friendDay);
    QFETCH(int, friendMonth);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Fixture f;
    QVERIFY(f.Activate());
    QWidget* input = f.Open(FriendshipReading());
    Find<QLineEdit>(input, "txtName")->setText(name);
    Find<QLineEdit>(input, "txtFriendName")->setText(friendName);
    Pick(input, "cboDate", day);
    Pick(input, "cboMonth", month);
    Pick(input, "cboFriendDate", friendDay);
    Pick(input, "cboFriendMonth", friendMonth);
    auto* run = Find<QWidget>(input, "cmdCompatibilityWithFriend");
    // Focus starts on the run button, so the date rows expect it to stay there while name failures
    // move it to the name box.
    run->setFocus();
    Click(input, "cmdCompatibilityWithFriend");
    Settle();
    QCOMPARE(f.messages.shown, QStringList{message});
    QCOMPARE(input->focusWidget()->objectName(), focus);
    // Nothing changed: no result, no sign, every entry as it was.
    QVERIFY(!f.Form(kResult));
    QVERIFY(input->isVisible());
    QVERIFY(f.state.YourSign.empty());
    // Index and text are compared with what was set, showing that a failed run changes no entry.
    QCOMPARE(Find<QComboBox>(input, "cboDate")->currentIndex(), day);
    QCOMPARE(TextOf(input, "txtName"), name);
}

void FriendshipFormsTest::focusOrder() {
    Fixture f;
    QVERIFY(f.Activate());
    QWidget* input = f.Open(FriendshipReading());
    // Round the form's controls and back to the first, both ways alike.
    const QStringList order{"txtName",       "cboDate",       "cboMonth",      "cboYear",
                            "txtFriendName", "cboFriendDate", "cboFriendMonth", "cboFriendYear",
                            "cmdCompatibilityWithFriend", "cmdExit"};
    QCOMPARE(FocusChain(input, order.size()), FocusRound(order, TabDirection::Forward));
    QCOMPARE(FocusChain(input, order.size(), TabDirection::Backward), FocusRound(order, TabDirection::Backward));
}

void FriendshipFormsTest::resultFocusOrder() {
    Fixture f;
    QVERIFY(f.Activate());
    QWidget* input = f.OpenFilled(FriendshipReading());
    Click(input, "cmdCompatibilityWithFriend");
    Settle();
    QWidget* result = f.Form(kResult);
    // qt_tabwidget_tabbar is the tab control's own tab bar, which the result form puts in the
    // chain in place of the control.
    const QStringList order{"cmdBack", "cmdExit", "qt_tabwidget_tabbar", "txtYourFriendshipProfile",
                            "txtYourFriendsFriendshipProfile"};
    QCOMPARE(FocusChain(result, order.size()), FocusRound(order, TabDirection::Forward));
    QCOMPARE(FocusChain(result, order.size(), TabDirection::Backward), FocusRound(order, TabDirection::Backward));
}

// Creates the application and runs each private slot as a test; validationMessagesAndFocus runs
// once for each row from its _data slot.
QTEST_MAIN(FriendshipFormsTest)
#include "friendship_forms_test.moc"
