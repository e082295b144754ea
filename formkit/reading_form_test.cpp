// What the six reading forms share: menus, links, "&Exit" as default and cancel
// button, "&Back", and the welcome panel showing exactly when no reading form
// is visible. Each reading's own run is tested beside its forms.
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

#include "formkit/reading_form.h"
#include "formkit/web_links.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

QStringList MenuEntries(const QMenu* menu) {
    QStringList entries;
    for (QAction* action : menu->actions()) entries.append(action->objectName() + "=" + action->text());
    return entries;
}

// A style that takes Enter from every push button inside a dialog that is not
// a window of its own, as Breeze does when it polishes a button; a form
// inside the multiple-document area is such a dialog.
class NoEnterInInnerDialogsStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    void polish(QWidget* widget) override {
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            for (QWidget* above = button->parentWidget(); above && !above->isWindow(); above = above->parentWidget())
                if (qobject_cast<QDialog*>(above)) button->setAutoDefault(false);
        }
        QProxyStyle::polish(widget);
    }
};

// Sets the program's style for one test and puts the one before it back.
class StyleForTest {
public:
    explicit StyleForTest(QStyle* style) : before_(QApplication::style()->name()) { QApplication::setStyle(style); }
    ~StyleForTest() { QApplication::setStyle(before_); }
    StyleForTest(const StyleForTest&) = delete;
    StyleForTest& operator=(const StyleForTest&) = delete;

private:
    QString before_;
};

}  // namespace

class ReadingFormTest : public QObject {
    Q_OBJECT
private:
    void CheckWelcomePanel(Fixture& f) {
        const bool noneVisible = VisibleReadingForms(f.window).isEmpty();
        QCOMPARE(Find<QWidget>(&f.window, "picMain")->isVisible(), noneVisible);
        QVERIFY(VisibleReadingForms(f.window).size() <= 1);
    }

private slots:
    void init() { QFETCH_GLOBAL(int, reading); current_ = KnownReadings()[reading]; }
    void initTestCase_data() {
        QTest::addColumn<int>("reading");
        QTest::newRow("friendship") << 0;
        QTest::newRow("parent") << 1;
        QTest::newRow("sibling") << 2;
    }
    void menus();
    void links();
    void runFromTheFileMenu();
    void backAndExit();
    void enterAndEscPressExit();
    void altLetterPressesTheButtonOverTheMenu();
    void resultOpensWithFocusOnBack();
    void enterPressesTheFocusedButtonInEveryStyle_data();
    void enterPressesTheFocusedButtonInEveryStyle();
    void profileBoxesAreReadOnly();
    void formsMadeAheadMatchFormsMadeOnTheSpot();

private:
    KnownReading current_;
};

void ReadingFormTest::menus() {
    Fixture f;
    QVERIFY(f.Activate());
    QWidget* input = f.OpenFilled(current_);
    const QStringList inputHelp{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "mnuHelp1=",
                                "mnuUpdate=Check for Software &Update", "mnuHelp2=", "mnuAbout=&About Software"};
    QCOMPARE(MenuEntries(Find<QMenu>(input, "mnuFile")),
             (QStringList{current_.runAction + "=" + current_.runText, "mnuExit=E&xit"}));
    QCOMPARE(MenuEntries(Find<QMenu>(input, "mnuHelp")), inputHelp);
    QVERIFY(!Find<QAction>(input, "mnuMakeMoneyOnline")->isEnabled());
    QVERIFY(Find<QAction>(input, "mnuDonate")->isEnabled());
    // The main window's own menus and band mnemonics step aside while a reading
    // form is shown, so that the form's Alt keys are not ambiguous.
    QVERIFY(!f.window.menuBar()->isVisible());
    QCOMPARE(Find<QPushButton>(&f.window, "cmdMdiExit")->text(), QStringLiteral("Exit"));
    QTest::keyClick(input, Qt::Key_E, Qt::AltModifier);
    // A mnemonic presses its button with a short animated click.
    QTRY_VERIFY((Settle(), !f.Form(current_.input)));
    QCOMPARE(Find<QPushButton>(&f.window, "cmdMdiExit")->text(), QStringLiteral("&Exit"));
    QCOMPARE(Find<QPushButton>(&f.window, "cmdSelectOption_0")->text(),
             QStringLiteral("&Friendship Compatibility Test"));
    input = f.OpenFilled(current_);

    Click(input, current_.runButton);
    Settle();
    QWidget* result = f.Form(current_.result);
    QCOMPARE(MenuEntries(Find<QMenu>(result, "mnuFile")), (QStringList{"mnuFileBack=&Back", "mnuExit=E&xit"}));
    QCOMPARE(MenuEntries(Find<QMenu>(result, "mnuHelp")),
             (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "mnuFileSep1=",
                          "mnuUpdate=&Check for Software Update", "mnuFileSep2=", "mnuAbout=&About Software"}));
    QVERIFY(!Find<QAction>(result, "mnuMakeMoneyOnline")->isEnabled());
}

void ReadingFormTest::links() {
    // Every form opens the same pages from the same entries.
    Fixture f;
    QWidget* input = f.OpenFilled(current_);
    Click(input, current_.runButton);
    Settle();
    QWidget* result = f.Form(current_.result);
    const bool friendshipResult = current_.result == "frmFriendshipCompatibilityTestDisplay";
    for (QWidget* form : {input, result}) {
        f.pages.opened.clear();
        for (const char* action : {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate"}) Trigger(form, action);
        ClickLabel(form, "Label61");
        // The co-branding labels share one spot: only the one in front is reached.
        const bool coBrandInFront = form == result && friendshipResult;
        ClickLabel(form, coBrandInFront ? "lblCobrand" : "lblFullBrand");
        QCOMPARE(f.pages.opened,
                 (QList<QUrl>{WebPageAddress(WebPage::OnlineHelp), WebPageAddress(WebPage::HomePage),
                              WebPageAddress(WebPage::UpdatePage), WebPageAddress(WebPage::DonationInfo),
                              WebPageAddress(WebPage::HomePage),
                              WebPageAddress(coBrandInFront ? WebPage::CoBrandInfo : WebPage::FullBrandInfo)}));
        QWidget* front = Find<QWidget>(form, coBrandInFront ? "lblCobrand" : "lblFullBrand");
        QWidget* behind = Find<QWidget>(form, coBrandInFront ? "lblFullBrand" : "lblCobrand");
        QCOMPARE(front->geometry(), behind->geometry());
        QCOMPARE(front->parentWidget()->childAt(front->geometry().center()), front);

        auto* about = f.OpenAboutBox(form);
        QVERIFY(about && about->isVisible());
        Click(about, "cmdOK");
        Settle();
    }
}

// Alt with a button's letter presses the button of the part the focus is in,
// though a menu there has the same letter ("&File" beside "&Friendship
// Compatibility Test", or beside "Get My Compatibility With My &Friend").
void ReadingFormTest::altLetterPressesTheButtonOverTheMenu() {
    Fixture f;
    QVERIFY(f.Activate());
    auto* chooser = Find<QPushButton>(&f.window, QStringLiteral("cmdSelectOption_%1").arg(current_.chooser));
    chooser->setFocus();
    const auto letterOf = [](const QPushButton* button) {
        return QKeySequence::mnemonic(button->text())[0].key();
    };
    QTest::keyClick(QApplication::focusWidget(), letterOf(chooser), Qt::AltModifier);
    QTRY_COMPARE((Settle(), VisibleReadingForms(f.window)), QStringList{current_.input});
    QVERIFY(!f.window.menuBar()->activeAction());

    QWidget* input = f.Form(current_.input);
    const auto* run = Find<QPushButton>(input, current_.runButton);
    // The sibling reading's button has no letter of its own.
    if (!run->text().contains(QLatin1Char('&'))) return;
    for (const QString& box : current_.nameBoxes) Find<QLineEdit>(input, box)->setText(QStringLiteral("ANN"));
    QWidget* typingIn = QApplication::focusWidget();
    QVERIFY(typingIn && input->isAncestorOf(typingIn));
    QTest::keyClick(typingIn, letterOf(run), Qt::AltModifier);
    QTRY_COMPARE((Settle(), VisibleReadingForms(f.window)), QStringList{current_.result});
    QVERIFY(f.messages.shown.isEmpty());
}

void ReadingFormTest::runFromTheFileMenu() {
    Fixture f;
    QWidget* input = f.OpenFilled(current_);
    Trigger(input, current_.runAction);
    Settle();
    QCOMPARE(VisibleReadingForms(f.window), QStringList{current_.result});
    CheckWelcomePanel(f);
}

void ReadingFormTest::backAndExit() {
    Fixture f;
    QWidget* input = f.OpenFilled(current_);
    Pick(input, "cboMonth", 6);
    Pick(input, "cboYear", 80);
    Click(input, current_.runButton);
    Settle();
    CheckWelcomePanel(f);
    // "&Back" returns to the input form with every entry as it was.
    Click(f.Form(current_.result), "cmdBack");
    Settle();
    QCOMPARE(VisibleReadingForms(f.window), QStringList{current_.input});
    QVERIFY(!f.Form(current_.result));
    QCOMPARE(TextOf(input, "txtName"), QStringLiteral("ANN"));
    QCOMPARE(Find<QComboBox>(input, "cboMonth")->currentIndex(), 6);
    QCOMPARE(Find<QComboBox>(input, "cboYear")->currentIndex(), 80);
    CheckWelcomePanel(f);

    // File > Back does the same; "&Exit" on the result leaves the input form hidden.
    Click(input, current_.runButton);
    Settle();
    Trigger(f.Form(current_.result), "mnuFileBack");
    Settle();
    QCOMPARE(VisibleReadingForms(f.window), QStringList{current_.input});
    Click(input, current_.runButton);
    Settle();
    Click(f.Form(current_.result), "cmdExit");
    Settle();
    QCOMPARE(VisibleReadingForms(f.window), QStringList{});
    QCOMPARE(LoadedReadingForms(f.window).size(), 1);
    CheckWelcomePanel(f);

    // The next choice unloads the hidden input form.
    f.Open(current_.chooser, current_.input);
    QCOMPARE(LoadedReadingForms(f.window).size(), 1);
    Trigger(f.Form(current_.input), "mnuExit");
    Settle();
    QVERIFY(LoadedReadingForms(f.window).isEmpty());
    CheckWelcomePanel(f);
}

void ReadingFormTest::enterAndEscPressExit() {
    Fixture f;
    // Enter in the name box presses "&Exit": the reading runs only from its button.
    QWidget* input = f.OpenFilled(current_);
    QTest::keyClick(Find<QWidget>(input, "txtName"), Qt::Key_Return);
    Settle();
    QVERIFY(LoadedReadingForms(f.window).isEmpty());
    QVERIFY(f.messages.shown.isEmpty());

    input = f.OpenFilled(current_);
    QTest::keyClick(Find<QWidget>(input, "cboYear"), Qt::Key_Escape);
    Settle();
    QVERIFY(LoadedReadingForms(f.window).isEmpty());

    // On the result form Esc presses "&Exit" and the input form stays hidden.
    f.RunToResult(current_);
    QTest::keyClick(f.Form(current_.result), Qt::Key_Escape);
    Settle();
    QVERIFY(VisibleReadingForms(f.window).isEmpty());
    QCOMPARE(LoadedReadingForms(f.window).size(), 1);
    CheckWelcomePanel(f);
}

void ReadingFormTest::resultOpensWithFocusOnBack() {
    Fixture f;
    QVERIFY(f.Activate());
    QWidget* result = f.RunToResult(current_);
    QVERIFY(result);
    QCOMPARE(result->focusWidget(), Find<QWidget>(result, "cmdBack"));
    // Enter on "&Back" goes back to the input form.
    QTest::keyClick(Find<QWidget>(result, "cmdBack"), Qt::Key_Return);
    Settle();
    QCOMPARE(VisibleReadingForms(f.window), QStringList{current_.input});
}

void ReadingFormTest::enterPressesTheFocusedButtonInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << "Fusion";
    QTest::newRow("no Enter in inner dialogs") << "";
    // Breeze where it is installed; the style above does what matters of it.
    if (QStyleFactory::keys().contains(QStringLiteral("Breeze"), Qt::CaseInsensitive))
        QTest::newRow("Breeze") << "Breeze";
}

void ReadingFormTest::enterPressesTheFocusedButtonInEveryStyle() {
    QFETCH(QString, style);
    StyleForTest styleForTest(style.isEmpty() ? new NoEnterInInnerDialogsStyle : QStyleFactory::create(style));
    Fixture f;
    QVERIFY(f.Activate());
    auto enterOn = [](QWidget* form, const QString& button) {
        auto* focused = Find<QWidget>(form, button);
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        QTest::keyClick(focused, Qt::Key_Return);
        Settle();
    };
    // The run button with the names empty says what is missing, and the form
    // stays with what was entered.
    QWidget* input = f.Open(current_);
    Pick(input, "cboMonth", 6);
    enterOn(input, current_.runButton);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown.first().startsWith("Please Enter"), qPrintable(f.messages.shown.first()));
    QCOMPARE(VisibleReadingForms(f.window), QStringList{current_.input});
    QCOMPARE(Find<QComboBox>(input, "cboMonth")->currentIndex(), 6);
    // Filled, it runs; "&Back" on the result goes back, "&Exit" ends the form.
    for (const QString& box : current_.nameBoxes) Find<QLineEdit>(input, box)->setText(QStringLiteral("ANN"));
    enterOn(input, current_.runButton);
    QCOMPARE(VisibleReadingForms(f.window), QStringList{current_.result});
    enterOn(f.Form(current_.result), "cmdBack");
    QCOMPARE(VisibleReadingForms(f.window), QStringList{current_.input});
    QCOMPARE(TextOf(input, current_.nameBoxes.first()), QStringLiteral("ANN"));
    enterOn(input, "cmdExit");
    QVERIFY(LoadedReadingForms(f.window).isEmpty());
    // The main window's chooser buttons open their reading.
    enterOn(&f.window, QStringLiteral("cmdSelectOption_%1").arg(current_.chooser));
    QCOMPARE(VisibleReadingForms(f.window), QStringList{current_.input});
    QCOMPARE(f.messages.shown.size(), 1);
}

void ReadingFormTest::profileBoxesAreReadOnly() {
    Fixture f;
    QWidget* result = f.RunToResult(current_);
    const auto boxes = result->findChildren<QPlainTextEdit*>();
    QVERIFY(boxes.size() >= 2);
    for (QPlainTextEdit* box : boxes) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!box->toPlainText().isEmpty());
    }
}

// While the program is idle it makes the next forms ahead of need. Such a
// form stays out of the main window until it is loaded, and once shown it
// looks exactly like one made on the spot.
void ReadingFormTest::formsMadeAheadMatchFormsMadeOnTheSpot() {
    Fixture f;
    auto waitingResultForms = [this] {
        int waiting = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->findChild<QWidget*>(current_.result) && !window->isVisible()) ++waiting;
        return waiting;
    };
    // Opens the reading, runs it and reads the whole result form, counting the
    // result forms waiting out of sight before and after the run.
    auto runAndRead = [&](bool settleFirst, int& waitingBeforeRun, int& waitingAfterRun) {
        Click(&f.window, QStringLiteral("cmdSelectOption_%1").arg(current_.chooser));
        if (settleFirst) Settle();
        QWidget* input = f.Form(current_.input);
        for (const QString& box : current_.nameBoxes) Find<QLineEdit>(input, box)->setText(QStringLiteral("ANN"));
        Pick(input, "cboMonth", 6);
        waitingBeforeRun = waitingResultForms();
        const bool onlyTheInputForm = f.window.findChildren<ReadingForm*>().size() == 1;
        Click(input, current_.runButton);
        waitingAfterRun = waitingResultForms();
        QWidget* result = f.Form(current_.result);
        QStringList seen{QStringLiteral("only the input form loaded before the run: %1").arg(onlyTheInputForm),
                         QStringLiteral("size=%1x%2").arg(result->width()).arg(result->height())};
        for (QLabel* label : result->findChildren<QLabel*>()) seen << label->objectName() + "=" + label->text();
        for (ProfileBox* box : result->findChildren<ProfileBox*>()) {
            seen << box->objectName() + "=" + box->toPlainText();
            // Shown from the start, nothing selected; entered, the keyboard's
            // cursor is at the start too.
            const int selected = box->textCursor().selectedText().size();
            QFocusEvent entered(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(box, &entered);
            Settle();
            seen << QStringLiteral("cursor at %1, %2 selected, scrolled to %3")
                        .arg(box->textCursor().position())
                        .arg(selected)
                        .arg(box->verticalScrollBar()->value());
        }
        return seen;
    };
    int waitingBefore = 0, waitingAfter = 0;
    const QStringList onTheSpot = runAndRead(false, waitingBefore, waitingAfter);
    QCOMPARE(waitingBefore, 0);
    // Forms are made ahead only once they have been painted, which needs the
    // main window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QStringList madeAhead = runAndRead(true, waitingBefore, waitingAfter);
    QCOMPARE(waitingBefore, 1);
    QCOMPARE(waitingAfter, 0);
    QCOMPARE(madeAhead, onTheSpot);
    QVERIFY(madeAhead.contains(QStringLiteral("cursor at 0, 0 selected, scrolled to 0")));
    const QRegularExpression movedOrSelected(QStringLiteral("cursor at [1-9]|[1-9] selected|scrolled to [1-9]"));
    QVERIFY(!madeAhead.join('\n').contains(movedOrSelected));
}

QTEST_MAIN(ReadingFormTest)
#include "reading_form_test.moc"
