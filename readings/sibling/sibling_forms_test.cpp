/*
 * Drives the sibling reading's input form through the shared GUI fixture and checks what reaches
 * the screen and the shared state. Each run case opens the input form, fills its lists and clicks
 * the run button, then looks the result form up with the reading's result key. The fixture's state
 * is the same ReadingsState the forms write, so the shown pair sentence can be compared with it
 * directly. The validation case reads the fixture's record of shown messages instead of a result
 * form, and the focus case walks the tab chain both ways.
 */
#include <QGroupBox>
#include <QtTest>

#include "formkit/qt_text.h"
#include "readings/child_profiles.h"
#include "readings/sibling/sibling_rules.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {
// Keys for the fixture's Form lookup; kResult finds the result form after a successful click and
// confirms there is none after a refused one.
const QString kInput = SiblingReading().input;
const QString kResult = SiblingReading().result;
}  // namespace

class SiblingFormsTest : public QObject {
    Q_OBJECT
private slots:
    void runFillsEveryField_data();
    void runFillsEveryField();
    void validation();
    void opensOnExitWithItsOwnFocusOrder();
};

// The day and month columns are list indexes counted from zero, so 28 and 1 select 29 February and
// 13 and 7 select 14 August, a Leo. The two Cancer-Capricorn rows cover the one pair whose verdict
// depends on which person is the user.
void SiblingFormsTest::runFillsEveryField_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("siblingDay");
    QTest::addColumn<int>("siblingMonth");
    QTest::addColumn<QString>("you");
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("Leo and Pisces") << 13 << 7 << 9 << 2 << "Leo" << "Pisces" << "You Both Do Not Get Along At all";
    QTest::newRow("Cancer and Capricorn") << 0 << 6 << 0 << 0 << "Cancer" << "Capricorn"
                                          << "You Both Get Along Very Well";
    QTest::newRow("Capricorn and Cancer") << 0 << 0 << 0 << 6 << "Capricorn" << "Cancer" << "You Get Along OK";
    // A leap day for both people has to be accepted as a date and read as Pisces.
    QTest::newRow("29 February twice") << 28 << 1 << 28 << 1 << "Pisces" << "Pisces" << "You Both Get Along Very Well";
}

void SiblingFormsTest::runFillsEveryField() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, siblingDay);
    QFETCH(int, siblingMonth);
    QFETCH(QString, you);
    QFETCH(QString, sibling);
    QFETCH(QString, verdict);
    Fixture f;
    QWidget* input = f.Open(SiblingReading());
    // A single space is enough to get past the name check here; the validation case shows an empty
    // name being refused.
    Find<QLineEdit>(input, "txtName")->setText(" ");
    Pick(input, "cboDate", day);
    Pick(input, "cboMonth", month);
    Pick(input, "cboSiblingDate", siblingDay);
    Pick(input, "cboSiblingMonth", siblingMonth);
    Click(input, "cmdCompatibilityWithSibling");
    Settle();
    QWidget* result = f.Form(kResult);
    QVERIFY(result && result->isVisible());
    // A successful run hides the input form as it shows the result.
    QVERIFY(!input->isVisible());
    QCOMPARE(TextOf(result, "lblYourSunSign"), you);
    QCOMPARE(TextOf(result, "lblYourSiblingSunSign"), sibling);
    // The expected profiles come from the same lookup the result form uses; the dereference holds
    // because every sign in these rows is one of the twelve.
    QCOMPARE(TextOf(result, "txtYourProfile"), ToQString(*ChildProfileText(you.toStdString())));
    QCOMPARE(TextOf(result, "txtYourSiblingProfile"), ToQString(*ChildProfileText(sibling.toStdString())));
    QCOMPARE(TextOf(result, "lblSiblingCompatibility"), verdict);
    QCOMPARE(TextOf(result, "lblCompatibilityResult"), QString::fromStdString(f.state.SiblingPairSentence));
    // Stops the comparison above from passing with both sides empty.
    QVERIFY(!f.state.SiblingPairSentence.empty());
    // The leading space in the title is expected exactly as the result form sets it.
    QCOMPARE(Find<QGroupBox>(result, "fraSiblingResult")->title(), QStringLiteral(" Level Of Compatibility"));
}

void SiblingFormsTest::validation() {
    Fixture f;
    QWidget* input = f.Open(SiblingReading());
    Click(input, "cmdCompatibilityWithSibling");
    // With nothing filled in, the name message is the only one shown, so no date check runs in the
    // same click.
    QCOMPARE(f.messages.shown, QStringList{"Please Enter Your Name"});
    Find<QLineEdit>(input, "txtName")->setText("ANN");
    // Day index 29 and month index 1 ask for 30 February, which the sibling's date check refuses
    // with its own message.
    Pick(input, "cboSiblingDate", 29);
    Pick(input, "cboSiblingMonth", 1);
    Click(input, "cmdCompatibilityWithSibling");
    QCOMPARE(f.messages.shown.last(), QStringLiteral("Please Enter Correct Date of Birth Of Your Sibling!"));
    // A refused run must not create the result form at all.
    QVERIFY(!f.Form(kResult));
}

void SiblingFormsTest::opensOnExitWithItsOwnFocusOrder() {
    Fixture f;
    // Focus only moves within an active window, so the case stops here if activation fails.
    QVERIFY(f.Activate());
    QWidget* input = f.Open(SiblingReading());
    // Round the form's controls and back to the first, both ways alike.
    const QStringList order{"cmdExit", "cmdCompatibilityWithSibling", "cboMonth",       "txtName",        "cboDate",
                            "cboYear", "cboSiblingYear",              "cboSiblingDate", "cboSiblingMonth"};
    // The list repeats the input form's SetTabOrder call, starting at the exit button it opens on;
    // changing one means changing the other.
    QCOMPARE(FocusChain(input, order.size()), FocusRound(order, TabDirection::Forward));
    QCOMPARE(FocusChain(input, order.size(), TabDirection::Backward), FocusRound(order, TabDirection::Backward));
}

// QTEST_MAIN creates the application object that these widget tests need.
QTEST_MAIN(SiblingFormsTest)
#include "sibling_forms_test.moc"
