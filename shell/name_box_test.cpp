/*
 * Drives a NameBox through QtTest with ScriptedMessageBoxes, whose shown list records each message
 * text. Each case checks the box's text and how many refusals were reported. It covers typed keys,
 * a non-ASCII key, editing keys and shortcuts, pasting with Ctrl+V and Shift+Insert, and a drop
 * from outside the box.
 */
#include <QClipboard>
#include <QMimeData>
#include <QtTest>
#include <memory>

#include "testing/gui_test_support.h"
#include "shell/name_box.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {
// Must match the box's own message text word for word, or every comparison of shown fails.
const QString kOnlyLetters = QStringLiteral("Please Enter Only Letters !");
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
};

// Each refused keystroke is a separate message: "a1" leaves "A" and one message, "o'-k" leaves
// "OK" and two.
void NameBoxTest::typedKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("messages");
    QTest::newRow("small letters become capitals") << "ann" << "ANN" << 0;
    QTest::newRow("capitals and blanks pass") << "MARY ANN" << "MARY ANN" << 0;
    QTest::newRow("digit refused") << "a1" << "A" << 1;
    QTest::newRow("hyphen and apostrophe refused") << "o'-k" << "OK" << 2;
    QTest::newRow("codes between the alphabets refused") << "[`_" << "" << 3;
}

void NameBoxTest::typedKeys() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, messages);
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    // keyClicks sends one press per character, so each goes through keyPressEvent's typed path.
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), text);
    QCOMPARE(boxes.shown.size(), messages);
    for (const QString& shown : boxes.shown) QCOMPARE(shown, kOnlyLetters);
}

void NameBoxTest::nonAsciiKeyIsRefused() {
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    // The key's text is given explicitly so the box receives a character outside the ASCII
    // letters.
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &box, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
    QCOMPARE(box.text(), QString());
    QCOMPARE(boxes.shown, QStringList{kOnlyLetters});
}

void NameBoxTest::editingKeysKeepWorking() {
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    // "ABC", Home then Delete leaves "BC", End then Left sits between B and C, and Backspace
    // leaves "C".
    QTest::keyClicks(&box, "abc");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("C"));
    // Ctrl+A must take the shortcut path to QLineEdit and select all, not be refused as a letter.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.selectedText(), QStringLiteral("C"));
    QVERIFY(boxes.shown.isEmpty());
}

void NameBoxTest::pastedTextIsFiltered() {
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("o'Neil 2nd\n"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    // The apostrophe, "2" and the newline are dropped, yet only one message is shown for the whole
    // paste.
    QCOMPARE(box.text(), QStringLiteral("ONEIL ND"));
    QCOMPARE(boxes.shown, QStringList{kOnlyLetters});
    QApplication::clipboard()->setText(QStringLiteral("Lee"));
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    // Inserted at the cursor, which stayed at the end; nothing was refused, so the count stays at
    // one.
    QCOMPARE(box.text(), QStringLiteral("ONEIL NDLEE"));
    QCOMPARE(boxes.shown.size(), 1);
}

void NameBoxTest::droppedTextIsFiltered() {
    ScriptedMessageBoxes boxes;
    NameBox box(QStringLiteral("txtName"), boxes, nullptr);
    // Sized and shown so that the drop point (5, 5) maps to a cursor position inside the box.
    box.resize(200, 30);
    box.show();
    QMimeData data;
    data.setText(QStringLiteral("jo-ann 3"));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the box: outside a real drag the application does not deliver drops.
    box.event(&drop);
    QVERIFY(drop.isAccepted());
    // The hyphen and "3" are dropped and the blank before the digit stays, giving a trailing
    // space.
    QCOMPARE(box.text(), QStringLiteral("JOANN "));
    QCOMPARE(boxes.shown, QStringList{kOnlyLetters});
}

QTEST_MAIN(NameBoxTest)
#include "name_box_test.moc"
