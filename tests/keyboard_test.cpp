// Kinlume from the keyboard alone, on a desktop with a window manager where
// the main window is active and focus moves as a user moves it: Enter
// presses the focused command button and "&Exit" anywhere else, Esc presses
// "&Exit", and when a form or the About box closes the focus lands where the
// user can go on.
#include <QAbstractItemView>
#include <QMenu>
#include <QTabBar>
#include <QtTest>

#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

// Sends a key to whatever has the focus, as the keyboard does: an open
// popup first.
void Press(Qt::Key key) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QVERIFY2(target, "nothing has the focus and no window is active");
    QTest::keyClick(target, key);
    Settle();
}

void FocusOn(QWidget* widget) {
    QVERIFY(widget);
    widget->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<nothing>");
}

QString ChooserOf(const KnownReading& run) { return QStringLiteral("cmdSelectOption_%1").arg(run.chooser); }

// A main window shown and activated by the window manager.
struct ActiveFixture : Fixture {
    ActiveFixture() {
        window.activateWindow();
        ok = QTest::qWaitForWindowActive(&window);
    }
    bool ok = false;
};

// Where on a form Enter or Esc is pressed.
enum class Where { NameBox, DateList, RunButton, ProfileBox, BackButton };

struct KeyCase {
    const char* name;
    Where where;
    Qt::Key key;
};

const std::array<KeyCase, 7> kExitCases{{
    {"Enter in the name box", Where::NameBox, Qt::Key_Return},
    {"Enter in a date list", Where::DateList, Qt::Key_Return},
    {"keypad Enter in a date list", Where::DateList, Qt::Key_Enter},
    {"Esc in the name box", Where::NameBox, Qt::Key_Escape},
    {"Esc on the run button", Where::RunButton, Qt::Key_Escape},
    {"Enter in a profile box", Where::ProfileBox, Qt::Key_Return},
    {"Esc on Back", Where::BackButton, Qt::Key_Escape},
}};

QWidget* ControlAt(QWidget* form, const KnownReading& run, Where where) {
    switch (where) {
        case Where::NameBox: return Find<QWidget>(form, "txtName");
        case Where::DateList: return Find<QWidget>(form, "cboMonth");
        case Where::RunButton: return Find<QWidget>(form, run.runButton);
        case Where::ProfileBox: return form->findChild<ProfileBox*>();
        case Where::BackButton: return Find<QWidget>(form, "cmdBack");
    }
    return nullptr;
}

bool OnResult(Where where) { return where == Where::ProfileBox || where == Where::BackButton; }

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void keysPressExit_data();
    void keysPressExit();
    void enterPressesTheFocusedButton_data() { AddKnownReadingRows(); }
    void enterPressesTheFocusedButton();
    void openListKeepsEnterAndEsc();
    void focusReturnsAfterTheAboutBox_data() { AddKnownReadingRows(); }
    void focusReturnsAfterTheAboutBox();
    void chooserKeepsTheFocusAfterAChoice();
    void enterPressesAFocusedReadingButton_data() { AddKnownReadingRows(); }
    void enterPressesAFocusedReadingButton();
    void backReturnsTheFocusItHad_data() { AddKnownReadingRows(); }
    void backReturnsTheFocusItHad();
    void menuKeyOpensTheMenuBarInUse_data() { AddKnownReadingRows(); }
    void menuKeyOpensTheMenuBarInUse();
};

void KeyboardTest::keysPressExit_data() {
    QTest::addColumn<KnownReading>("run");
    QTest::addColumn<int>("keyCase");
    for (const KnownReading& run : KnownReadings())
        for (int i = 0; i < static_cast<int>(kExitCases.size()); ++i)
            QTest::addRow("%s: %s", qPrintable(run.input), kExitCases[static_cast<std::size_t>(i)].name) << run << i;
}

void KeyboardTest::keysPressExit() {
    QFETCH(KnownReading, run);
    QFETCH(int, keyCase);
    const KeyCase& c = kExitCases[static_cast<std::size_t>(keyCase)];
    ActiveFixture f;
    QVERIFY(f.ok);
    QWidget* form = OnResult(c.where) ? f.RunToResult(run) : f.OpenFilled(run);
    QVERIFY(form && form->isVisible());
    QWidget* focus = ControlAt(form, run, c.where);
    FocusOn(focus);
    // What the user sees: "&Exit" is drawn as the button Enter presses,
    // unless another command button has the focus.
    QCOMPARE(Find<QPushButton>(form, "cmdExit")->isDefault(), !qobject_cast<QPushButton*>(focus));
    const QString formName = form->objectName();

    Press(c.key);
    QTRY_VERIFY((Settle(), !f.Form(formName)));
    QVERIFY(VisibleReadingForms(f.window).isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
    // The reading's chooser button has the focus, and Space there opens it again.
    QTRY_COMPARE(FocusName(), ChooserOf(run));
    Press(Qt::Key_Space);
    QTRY_VERIFY(f.Form(run.input) && f.Form(run.input)->isVisible());
}

void KeyboardTest::enterPressesTheFocusedButton() {
    QFETCH(KnownReading, run);
    ActiveFixture f;
    QVERIFY(f.ok);
    QWidget* input = f.OpenFilled(run);
    FocusOn(Find<QWidget>(input, run.runButton));
    QVERIFY(!Find<QPushButton>(input, "cmdExit")->isDefault());
    Press(Qt::Key_Return);
    QWidget* result = f.Form(run.result);
    QVERIFY(result && result->isVisible());
    QCOMPARE(VisibleReadingForms(f.window), QStringList{run.result});
    QTRY_COMPARE(FocusName(), QStringLiteral("cmdBack"));

    // "&Back" takes the user to the input form, with the focus in it.
    Press(Qt::Key_Return);
    QTRY_VERIFY((Settle(), !f.Form(run.result)));
    QCOMPARE(VisibleReadingForms(f.window), QStringList{run.input});
    QTRY_VERIFY(input->isAncestorOf(QApplication::focusWidget()));
}

void KeyboardTest::openListKeepsEnterAndEsc() {
    ActiveFixture f;
    QVERIFY(f.ok);
    QWidget* input = f.OpenFilled(KnownReadings().front());
    auto* month = Find<QComboBox>(input, "cboMonth");
    FocusOn(month);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        month->showPopup();
        QTRY_VERIFY(month->view()->isVisible());
        QTest::keyClick(month->view(), Qt::Key_Down);
        QTest::keyClick(month->view(), key);
        QTRY_VERIFY(!month->view()->isVisible());
        Settle();
        QVERIFY(f.Form(KnownReadings().front().input));
    }
    // Enter picked the next month; Esc left it as it was.
    QCOMPARE(month->currentIndex(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), month);
}

void KeyboardTest::focusReturnsAfterTheAboutBox() {
    QFETCH(KnownReading, run);
    ActiveFixture f;
    QVERIFY(f.ok);
    QWidget* input = f.OpenFilled(run);
    auto* name = Find<QWidget>(input, "txtName");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        FocusOn(name);
        QDialog* about = f.OpenAboutBox(input);
        QVERIFY(about);
        QTRY_COMPARE(QApplication::activeWindow(), about);
        QCOMPARE(FocusName(), QStringLiteral("cmdOK"));
        Press(key);
        QTRY_VERIFY((Settle(), !Find<QDialog>(&f.window, "frmAbout")));
        QTRY_COMPARE(QApplication::activeWindow(), &f.window);
        QTRY_COMPARE(QApplication::focusWidget(), name);
    }
    // The same from the main window, where no form is open.
    Press(Qt::Key_Escape);
    QTRY_COMPARE(FocusName(), ChooserOf(run));
    f.OpenAboutBox(&f.window);
    QTRY_VERIFY(QApplication::activeWindow() != &f.window);
    Press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::activeWindow(), &f.window);
    QTRY_COMPARE(FocusName(), ChooserOf(run));
}

void KeyboardTest::chooserKeepsTheFocusAfterAChoice() {
    ActiveFixture f;
    QVERIFY(f.ok);
    // The main window opens with the focus on the first chooser button.
    QTRY_COMPARE(FocusName(), QStringLiteral("cmdSelectOption_0"));
    // Space on a welcome caption opens its reading, as a click does.
    for (const KnownReading& run : KnownReadings()) {
        Press(Qt::Key_Escape);
        // Captions 3, 4 and 5 open the readings in the chooser's order.
        const int caption = 3 + run.chooser;
        FocusOn(Find<QWidget>(&f.window, QStringLiteral("lblCaption_%1").arg(caption)));
        Press(Qt::Key_Space);
        QTRY_COMPARE(VisibleReadingForms(f.window), QStringList{run.input});
    }
}

void KeyboardTest::enterPressesAFocusedReadingButton() {
    QFETCH(KnownReading, run);
    ActiveFixture f;
    QVERIFY(f.ok);
    FocusOn(Find<QWidget>(&f.window, ChooserOf(run)));
    Press(Qt::Key_Return);
    QTRY_COMPARE(VisibleReadingForms(f.window), QStringList{run.input});
}

// Wherever the focus was when the reading ran, "Back" gives it back: the
// run button pressed from the keyboard, or a date list when the run came
// from the File menu.
void KeyboardTest::backReturnsTheFocusItHad() {
    QFETCH(KnownReading, run);
    ActiveFixture f;
    QVERIFY(f.ok);
    QWidget* input = f.OpenFilled(run);
    for (const QString& start : {run.runButton, QStringLiteral("cboMonth")}) {
        FocusOn(Find<QWidget>(input, start));
        if (start == run.runButton) Press(Qt::Key_Return);
        else Trigger(input, run.runAction);
        Settle();
        QTRY_COMPARE(FocusName(), QStringLiteral("cmdBack"));
        Press(Qt::Key_Return);
        QTRY_VERIFY(input->isVisible());
        QTRY_COMPARE(FocusName(), start);
    }
}

// F10 opens the first menu of the window in use, on its first entry: the
// main window's, or the reading form's while one is on show.
void KeyboardTest::menuKeyOpensTheMenuBarInUse() {
    QFETCH(KnownReading, run);
    ActiveFixture f;
    QVERIFY(f.ok);
    auto openedEntry = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->activeAction() ? menu->activeAction()->objectName() : QStringLiteral("<no menu>");
    };
    Press(Qt::Key_F10);
    QTRY_COMPARE(openedEntry(), QStringLiteral("mnuExit"));
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QWidget* input = f.OpenFilled(run);
    FocusOn(Find<QWidget>(input, "cboMonth"));
    Press(Qt::Key_F10);
    QTRY_COMPARE(openedEntry(), run.runAction);
    QCOMPARE(QApplication::activePopupWidget(), Find<QWidget>(input, "mnuFile"));
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    QTRY_COMPARE(FocusName(), QStringLiteral("cboMonth"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
