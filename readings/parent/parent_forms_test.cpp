/*
 * Qt widget tests that drive the parent reading the way a user would. A Fixture opens the input
 * form, and Pick sets a combo box by its zero-based index, so month index 3 is April and day index
 * 25 is the 26th. Click presses a button, and Settle lets the resulting form changes happen. The
 * result form is then found by its object name and its labels are compared with the rule and
 * profile texts. Other tests cover the order in which dates are checked, the one heading that
 * works as a link, and keyboard focus order.
 */
#include <QGroupBox>
#include <QtTest>

#include "formkit/qt_text.h"
#include "formkit/web_links.h"
#include "readings/child_profiles.h"
#include "readings/parent/parent_rules.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {
const QString kInput = ParentReading().input;
// The result form's object name, which f.Form uses to find that form; f.Form returns null while no
// such form is open.
const QString kResult = ParentReading().result;
}  // namespace

class ParentFormsTest : public QObject {
    Q_OBJECT
private slots:
    void runFillsEveryField();
    void fatherIsCheckedBeforeMother();
    void onlyTheMothersMonthHeadingOpensAPage();
    void focusOrder();
};

// With an Aries child and Leo parents, the father grid's Aries row has 'V' in the Leo column and
// the mother grid's Aries row has 'O' there. That gives "Very Well" for the father and "OK" for
// the mother, even though both parents share a sign.
void ParentFormsTest::runFillsEveryField() {
    Fixture f;
    QWidget* input = f.OpenFilled(ParentReading());
    // Only the month is picked here; the day stays at whatever OpenFilled left, which the inline
    // comments read as the 1st.
    Pick(input, "cboMonth", 3);  // 1 April: Aries
    Pick(input, "cboFatherMonth", 7);  // 1 August: Leo
    Pick(input, "cboMotherMonth", 7);
    // Sets the mother's year by index; the test does not depend on which year that index gives.
    Pick(input, "cboMotherYear", 150);
    Click(input, "cmdCompatibilityWithParent");
    Settle();
    QWidget* result = f.Form(kResult);
    QVERIFY(result && result->isVisible());
    QCOMPARE(TextOf(result, "lblFatherCompatibility"), QStringLiteral("You Both Get Along Very Well"));
    QCOMPARE(TextOf(result, "lblMotherCompatibility"), QStringLiteral("You Get Along OK"));
    QCOMPARE(TextOf(result, "lblYourSunSign"), QStringLiteral("Aries"));
    QCOMPARE(TextOf(result, "lblFatherSunSig"), QStringLiteral("Leo"));
    QCOMPARE(TextOf(result, "lblMotherSunSig"), QStringLiteral("Leo"));
    QCOMPARE(TextOf(result, "txtYourProfileAsAChild"), ToQString(*ChildProfileText("Aries")));
    // Same sign, different tables for the two parents.
    QCOMPARE(TextOf(result, "txtFatherProfile"), ToQString(*FatherProfileText("Leo")));
    QCOMPARE(TextOf(result, "txtMotherProfile"), ToQString(*MotherProfileText("Leo")));
    auto* verdicts = Find<QGroupBox>(result, "fraParentResult");
    QCOMPARE(verdicts->title(), QStringLiteral("Level Of Compatibility"));
    // ShowReading raises the verdict box, and QWidget::raise moves a widget to the end of its
    // parent's children list, so this checks that the raise happened.
    QCOMPARE(verdicts->parentWidget()->children().last(), verdicts);

    // A Virgo father's two paragraphs stand apart, one empty line between them.
    Click(result, "cmdBack");
    Settle();
    Pick(input, "cboFatherDate", 25);  // 26 August: Virgo
    Click(input, "cmdCompatibilityWithParent");
    Settle();
    // Three pieces, with an empty middle one, mean exactly one blank line between the two
    // paragraphs of the Virgo father text.
    const QStringList lines = TextOf(f.Form(kResult), "txtFatherProfile").split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[1].isEmpty());
    QVERIFY(lines[2].startsWith("However, since Virgos are not much prone to"));
}

// Day index 29 is the 30th and month index 1 is February, so the mother's date cannot exist. The
// first click must show only the mother's message. Then the father gets the 31st of September
// (index 30, index 8), and the last message must now be the father's. That shows the father's date
// is checked ahead of the mother's, and no result form opens.
void ParentFormsTest::fatherIsCheckedBeforeMother() {
    Fixture f;
    QWidget* input = f.OpenFilled(ParentReading());
    Pick(input, "cboMotherDate", 29);
    Pick(input, "cboMotherMonth", 1);
    Click(input, "cmdCompatibilityWithParent");
    QCOMPARE(f.messages.shown, QStringList{"Please Enter Correct Date of Birth Of Your Mother!"});
    Pick(input, "cboFatherDate", 30);
    Pick(input, "cboFatherMonth", 8);
    Click(input, "cmdCompatibilityWithParent");
    QCOMPARE(f.messages.shown.last(), QStringLiteral("Please Enter Correct Date of Birth Of Your Father!"));
    QVERIFY(!f.Form(kResult));
}

void ParentFormsTest::onlyTheMothersMonthHeadingOpensAPage() {
    Fixture f;
    QWidget* input = f.OpenFilled(ParentReading());
    // These headings sit beside the link heading and look the same, but clicking them must open no
    // page.
    for (const char* heading : {"Label7", "Label16", "Label13", "Label17", "Label14"}) ClickLabel(input, heading);
    QVERIFY(f.pages.opened.isEmpty());
    ClickLabel(input, "Label19");
    QCOMPARE(f.pages.opened, QList<QUrl>{WebPageAddress(WebPage::CoBrandInfo)});
    // The link heading keeps the ordinary arrow cursor, so nothing marks it as clickable.
    QCOMPARE(Find<QWidget>(input, "Label19")->cursor().shape(), Qt::ArrowCursor);
}

void ParentFormsTest::focusOrder() {
    Fixture f;
    // Focus moves only inside an active window, so the test stops here if the fixture's window
    // cannot be activated.
    QVERIFY(f.Activate());
    QWidget* input = f.Open(ParentReading());
    // Round the form's controls and back to the first, both ways alike.
    const QStringList order{"txtName",        "cboDate",        "cboMonth",      "cboYear",
                            "cboFatherDate",  "cboFatherMonth", "cboFatherYear", "cboMotherDate",
                            "cboMotherMonth", "cboMotherYear",  "cmdCompatibilityWithParent", "cmdExit"};
    // FocusChain records order.size() focus steps from the form, and FocusRound builds the
    // expected cycle that wraps back to the start. The twelve names must match the SetTabOrder
    // call in the input form.
    QCOMPARE(FocusChain(input, order.size()), FocusRound(order, TabDirection::Forward));
    QCOMPARE(FocusChain(input, order.size(), TabDirection::Backward), FocusRound(order, TabDirection::Backward));
}

// QTEST_MAIN creates an application object, which these widget tests need.
QTEST_MAIN(ParentFormsTest)
#include "parent_forms_test.moc"
