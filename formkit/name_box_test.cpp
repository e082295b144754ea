/*
 * Checks that a NameBox keeps only capitals and blanks however text reaches it, and how often it
 * shows its refusal message. Each test builds a box on ScriptedMessageBoxes, whose shown list
 * records every message, then types, pastes, drops or inserts text and compares the text and the
 * messages. Typed and pasted text report refusals at once. Text set or inserted by the program, a
 * screen reader or an input method is checked after Settle(), since its message is queued.
 */
#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QtTest>
#include <memory>

#include "formkit/name_box.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {
const QString kOnlyLetters = QStringLiteral("Please Enter Only Letters !");

// Null when the box has no accessible interface.
QAccessibleEditableTextInterface* EditableText(NameBox& box) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
    return face ? face->editableTextInterface() : nullptr;
}

// The ways text reaches a name box other than the keyboard, each putting
// `text` into a box that holds "AB" with the cursor at its end.
struct OtherWay {
    const char* name;
    std::function<void(NameBox&, const QString&)> put;
};

// Each way yields three data rows, eighteen in all.
const std::array<OtherWay, 6> kOtherWays{{
    {"set by the program", [](NameBox& box, const QString& text) { box.setText(QStringLiteral("AB") + text); }},
    {"inserted by the program", [](NameBox& box, const QString& text) { box.insert(text); }},
    {"set by a screen reader",
     [](NameBox& box, const QString& text) {
         // Goes through the interface's Value text, which replaces the box's whole text.
         QAccessible::queryAccessibleInterface(&box)->setText(QAccessible::Value, QStringLiteral("AB") + text);
     }},
    {"inserted by a screen reader",
     [](NameBox& box, const QString& text) { EditableText(box)->insertText(2, text); }},
    {"replaced by a screen reader",
     [](NameBox& box, const QString& text) { EditableText(box)->replaceText(2, 2, text); }},
    {"committed by an input method",
     [](NameBox& box, const QString& text) {
         // A commit string is inserted at the cursor, after "AB".
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(&box, &commit);
     }},
}};
}

class NameBoxTest : public QObject {
    Q_OBJECT
private slots:
    void typedKeys_data();
    void typedKeys();
    void nonAsciiKeyIsRefused();
    void editingKeysKeepWorking();
    void pastedTextIsFiltered();
    void droppedTextIsFiltered();
    void textArrivingOtherwiseIsFiltered_data();
    void textArrivingOtherwiseIsFiltered();
};

// The message count equals the number of refused keys, since each is reported as it is typed:
// "o'-k" loses two and keeps "OK".
void NameBoxTest::typedKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("messages");
    QTest::newRow("small letters become capitals") << "ann" << "ANN" << 0;
    QTest::newRow("capitals and blanks pass") << "MARY ANN" << "MARY ANN" << 0;
    QTest::newRow("digit refused") << "a1" << "A" << 1;
    QTest::newRow("hyphen and apostrophe refused") << "o'-k" << "OK" << 2;
    // '[', '`' and '_' lie between the capitals and the small letters in ASCII, so a check taking
    // A to z as one range would keep them; all three must be refused.
    QTest::newRow("codes between the alphabets refused") << "[`_" << "" << 3;
}

void NameBoxTest::typedKeys() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, messages);
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), text);
    QCOMPARE(boxes.shown.size(), messages);
    for (const QString& shown : boxes.shown) QCOMPARE(shown, kOnlyLetters);
}

// A letter outside ASCII is refused: nothing enters, and one message shows.
void NameBoxTest::nonAsciiKeyIsRefused() {
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &box, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
    QCOMPARE(box.text(), QString());
    QCOMPARE(boxes.shown, QStringList{kOnlyLetters});
}

// "ABC"; Home and Delete leave "BC"; End, Left and Backspace remove "B", leaving "C". Ctrl+A, as a
// shortcut, reaches the line edit and selects it, and none of these keys shows a message.
void NameBoxTest::editingKeysKeepWorking() {
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    QTest::keyClicks(&box, "abc");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("C"));
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.selectedText(), QStringLiteral("C"));
    QVERIFY(boxes.shown.isEmpty());
}

// The apostrophe, the digit and the newline are dropped with one message for the whole paste.
// Shift+Insert pastes as well, and "Lee" has nothing to drop, so the count stays at one.
void NameBoxTest::pastedTextIsFiltered() {
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("o'Neil 2nd\n"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("ONEIL ND"));
    QCOMPARE(boxes.shown, QStringList{kOnlyLetters});
    QApplication::clipboard()->setText(QStringLiteral("Lee"));
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box.text(), QStringLiteral("ONEIL NDLEE"));
    QCOMPARE(boxes.shown.size(), 1);
}

// The box is sized and shown so the drop point lies inside it; "jo-ann 3" loses the hyphen and the
// digit but keeps the blank.
void NameBoxTest::droppedTextIsFiltered() {
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    box.resize(200, 30);
    box.show();
    QMimeData data;
    data.setText(QStringLiteral("jo-ann 3"));
    // The drop has no source, so the box filters it rather than treating it as a move of its own
    // text.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the box: outside a real drag the application does not deliver drops.
    box.event(&drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(box.text(), QStringLiteral("JOANN "));
    QCOMPARE(boxes.shown, QStringList{kOnlyLetters});
}

void NameBoxTest::textArrivingOtherwiseIsFiltered_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("messages");
    for (int way = 0; way < static_cast<int>(kOtherWays.size()); ++way) {
        const char* name = kOtherWays[static_cast<std::size_t>(way)].name;
        // Each row starts from "AB" with the cursor at its end, so kept is "AB" followed by what
        // the filter keeps.
        QTest::addRow("%s: small letters", name) << way << "cd" << "ABCD" << 0;
        QTest::addRow("%s: digits and signs", name) << way << "o'neil 2nd" << "ABONEIL ND" << 1;
        // Nothing of "42é" passes, yet the refusal still gives one message.
        QTest::addRow("%s: nothing kept", name) << way << "42\u00e9" << "AB" << 1;
    }
}

void NameBoxTest::textArrivingOtherwiseIsFiltered() {
    QFETCH(int, way);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, messages);
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    box.setText(QStringLiteral("AB"));
    kOtherWays[static_cast<std::size_t>(way)].put(box, text);
    // The text is filtered at once, though the message waits.
    QCOMPARE(box.text(), kept);
    // The message follows once the change is over, as after a paste.
    Settle();
    // A list of `messages` copies of the text, here none or one.
    QCOMPARE(boxes.shown, QStringList(messages, kOnlyLetters));
    // Typing goes on where the new text ends.
    QTest::keyClicks(&box, "z");
    QCOMPARE(box.text(), kept + QLatin1Char('Z'));
}

// Creates the application that the widgets, clipboard and accessibility need, and runs every slot.
QTEST_MAIN(NameBoxTest)
#include "name_box_test.moc"
