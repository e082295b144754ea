/*
 * Drives the main window from the outside and checks what the user would see and what it keeps
 * loaded. Each test builds a fresh Fixture, finds controls by object name, clicks or triggers
 * them, and then checks the state. Settle runs between a click and the checks so that queued work
 * can land. The checks look at three things: which reading forms are loaded or visible, whether
 * the welcome panel "picMain" is shown, and which addresses end up in f.pages.opened. The last
 * test builds its own window instead, so that it can hold back the first frame.
 */
#include <QMenuBar>
#include <QtTest>

#include "formkit/reading_form.h"
#include "formkit/web_links.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {
// These are the input forms' object names, taken from each reading's description. The tests
// compare them with the lists that VisibleReadingForms returns.
const QString kFriendshipInput = FriendshipReading().input;
const QString kParentInput = ParentReading().input;
const QString kSiblingInput = SiblingReading().input;

// The reading forms made in reserve: each waits, hidden, in a window of its
// own outside the main window.
int FormsInReserve() {
    // PrepareForm puts a form into a QMdiSubWindow that has no parent, so a form in reserve has a
    // top-level window. LoadForm adds that window to the area, after which it no longer counts
    // here. Once the first frame has passed, the count is 3, one form for each reading.
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window); sub && qobject_cast<ReadingForm*>(sub->widget()))
            ++count;
    return count;
}

QList<QString> LinksTabReaches(QWidget* root) {
    // Only labels whose focus policy includes Tab focus are named. The names are sorted so that
    // the comparison does not depend on the order in which the children were made.
    QList<QString> names;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->focusPolicy() & Qt::TabFocus) names.append(label->objectName());
    names.sort();
    return names;
}
}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheWelcomePanel();
    void menuBar();
    void chooserOpensEachReading_data();
    void chooserOpensEachReading();
    void choosingAReadingAgainStartsAfresh();
    void choosingAnotherReadingClosesTheOpenOne();
    void captionClicks_data();
    void captionClicks();
    void hoverUnderlinesOnlyTheReadingCaptions();
    void links_data();
    void links();
    void aboutBoxIsModalAndKeepsItsLinks();
    void exitUnloadsEveryForm_data();
    void exitUnloadsEveryForm();
    void workAheadOfNeedWaitsForTheFirstFrame();
};

void MainWindowTest::opensOnTheWelcomePanel() {
    Fixture f;
    QCOMPARE(f.window.objectName(), QStringLiteral("frmMDI"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Kinlume v1.25"));
    QVERIFY(Find<QWidget>(&f.window, "picMain")->isVisible());
    QVERIFY(LoadedReadingForms(f.window).isEmpty());
    const QStringList captions{"Welcome to Kinlume", "", "Kinlume comprises of the following softwares",
                               "Friendship Compatibility Test", "Parent Compatibility Test",
                               "Sibling Compatibility Test", "",
                               "Click on any one of the following softwares of your choice for a reading"};
    // The index is the label's identity, not its place on the panel. No caption has index 6, so
    // that label must be missing. Captions 1 and 6 have no text in the list: caption 1 is checked
    // by its opening words below.
    for (int index = 0; index < 8; ++index) {
        auto* label = Find<QLabel>(&f.window, QStringLiteral("lblCaption_%1").arg(index));
        if (index == 6) {
            QVERIFY(!label);
            continue;
        }
        QVERIFY(label);
        if (!captions[index].isEmpty()) QCOMPARE(label->text(), captions[index]);
    }
    QVERIFY(TextOf(&f.window, "lblCaption_1").startsWith("Welcome to Kinlume. Take the test today"));
    // The chooser has one button for each reading, which gives indices 0 to 2.
    QVERIFY(!Find<QWidget>(&f.window, "cmdSelectOption_3"));
    // The hand pointer marks what opens a reading.
    for (const char* hand : {"cmdSelectOption_0", "cmdSelectOption_2", "lblCaption_3", "lblCaption_4", "lblCaption_5"})
        QCOMPARE(Find<QWidget>(&f.window, hand)->cursor().shape(), Qt::PointingHandCursor);
    for (const char* plain : {"lblCaption_0", "lblCaption_1", "lblCaption_2", "lblCaption_7", "cmdMdiExit"})
        QCOMPARE(Find<QWidget>(&f.window, plain)->cursor().shape(), Qt::ArrowCursor);
    // The "&" stays in the text while the welcome panel is shown. SetWelcomeVisible removes it
    // only while a reading form is on show.
    QCOMPARE(Find<QPushButton>(&f.window, "cmdSelectOption_1")->text(), QStringLiteral("&Parent Compatibility Test"));
    QCOMPARE(Find<QPushButton>(&f.window, "cmdMdiExit")->text(), QStringLiteral("&Exit"));
    for (const char* band : {"Picture6", "Picture1", "PicCoBrand", "picButtonContainer", "lblTarnwickBanner",
                             "Picture2", "Picture3", "Picture4", "Picture5", "lblCobrand", "lblFullBrand"})
        QVERIFY2(Find<QWidget>(&f.window, band), band);
}

void MainWindowTest::menuBar() {
    Fixture f;
    QStringList bar;
    for (QAction* action : f.window.menuBar()->actions()) bar.append(action->text());
    // "&File" comes from createMenus, and the menus after it come from AddHelpMenus, in this
    // order.
    QCOMPARE(bar, (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
    QVERIFY(!Find<QAction>(&f.window, "mkmoney")->isEnabled());
    QStringList help;
    for (QAction* action : Find<QMenu>(&f.window, "mnuHelp")->actions())
        help.append(action->isSeparator() ? QStringLiteral("-") : action->objectName() + "=" + action->text());
    QCOMPARE(help, (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "-",
                                "mnuUpdate=Check for Software &Update", "-", "mnuAbout=&About Software"}));
    QCOMPARE(Find<QAction>(&f.window, "mnuExit")->text(), QStringLiteral("E&xit"));
}

void MainWindowTest::chooserOpensEachReading_data() {
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::newRow("friendship") << 0 << kFriendshipInput << "Orvane Friendship Compatibility Test";
    QTest::newRow("parent") << 1 << kParentInput << "Orvane Parent Compatibility Test";
    QTest::newRow("sibling") << 2 << kSiblingInput << "Orvane Sibling Compatibility Test";
}

void MainWindowTest::chooserOpensEachReading() {
    QFETCH(int, reading);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    Fixture f;
    QWidget* input = f.Open(reading, form);
    QVERIFY(input);
    QCOMPARE(VisibleReadingForms(f.window), QStringList{form});
    QVERIFY(!Find<QWidget>(&f.window, "picMain")->isVisible());
    QCOMPARE(input->windowTitle(), caption);
    // Placed at the top, centred on the screen's width.
    const QWidget* child = input->parentWidget();
    QCOMPARE(child->y(), 0);
    QCOMPARE(child->x(), std::max(0, (f.window.screen()->geometry().width() - child->width()) / 2));
    // The lists start on 1 January 1900.
    for (auto* list : input->findChildren<QComboBox*>()) QCOMPARE(list->currentIndex(), 0);
}

void MainWindowTest::choosingAReadingAgainStartsAfresh() {
    Fixture f;
    QWidget* first = f.Open(0, kFriendshipInput);
    Find<QLineEdit>(first, "txtName")->setText("ANN");
    Pick(first, "cboMonth", 5);
    // ChooseReading unloads every form before it takes a new one from the reserve. So the name and
    // the month at index 5 typed into the first form must not reach the second.
    QWidget* second = f.Open(0, kFriendshipInput);
    QVERIFY(second != nullptr);
    QCOMPARE(LoadedReadingForms(f.window).size(), 1);
    QCOMPARE(TextOf(second, "txtName"), QString());
    QCOMPARE(Find<QComboBox>(second, "cboMonth")->currentIndex(), 0);
}

void MainWindowTest::choosingAnotherReadingClosesTheOpenOne() {
    Fixture f;
    QWidget* input = f.Open(2, kSiblingInput);
    Find<QLineEdit>(input, "txtName")->setText("ANN");
    Click(input, "cmdCompatibilityWithSibling");
    Settle();
    // At this point the sibling reading has its input form loaded, hidden, behind the shown
    // display form.
    QCOMPARE(VisibleReadingForms(f.window), QStringList{"frmSiblingCompatibilityTestDisplay"});
    f.Open(1, kParentInput);
    // Choosing the parent reading unloads both sibling forms, which leaves only the new input
    // form.
    QCOMPARE(LoadedReadingForms(f.window).size(), 1);
    QCOMPARE(VisibleReadingForms(f.window), QStringList{kParentInput});
}

void MainWindowTest::captionClicks_data() {
    QTest::addColumn<int>("caption");
    QTest::addColumn<QString>("opens");
    QTest::newRow("friendship") << 3 << kFriendshipInput;
    QTest::newRow("parent") << 4 << kParentInput;
    QTest::newRow("sibling") << 5 << kSiblingInput;
    for (int caption : {0, 1, 2, 7}) QTest::addRow("caption %d", caption) << caption << QString();
}

void MainWindowTest::captionClicks() {
    QFETCH(int, caption);
    QFETCH(QString, opens);
    Fixture f;
    // An input form left hidden behind its closed result form.
    QWidget* input = f.Open(0, kFriendshipInput);
    Find<QLineEdit>(input, "txtName")->setText("ANN");
    Find<QLineEdit>(input, "txtFriendName")->setText("BOB");
    Click(input, "cmdCompatibilityWithFriend");
    Settle();
    Click(Find<QWidget>(&f.window, "frmFriendshipCompatibilityTestDisplay"), "cmdExit");
    Settle();
    // Closing the display form leaves its input form loaded but hidden. FormUnloaded then finds no
    // form on show and brings the welcome panel back.
    QCOMPARE(LoadedReadingForms(f.window).size(), 1);
    QVERIFY(Find<QWidget>(&f.window, "picMain")->isVisible());

    // captionClicked calls ChooseReading, which unloads every form even for a caption that opens
    // nothing. For example, caption 0 leaves no form loaded, while caption 3 leaves exactly the
    // new friendship input form.
    ClickLabel(&f.window, QStringLiteral("lblCaption_%1").arg(caption));
    Settle();
    if (opens.isEmpty()) {
        QVERIFY(LoadedReadingForms(f.window).isEmpty());
        QVERIFY(Find<QWidget>(&f.window, "picMain")->isVisible());
    } else {
        QCOMPARE(VisibleReadingForms(f.window), QStringList{opens});
        QCOMPARE(LoadedReadingForms(f.window).size(), 1);
        QVERIFY(!Find<QWidget>(&f.window, "picMain")->isVisible());
    }
}

void MainWindowTest::hoverUnderlinesOnlyTheReadingCaptions() {
    Fixture f;
    auto underlined = [&] {
        QList<int> indices;
        for (int index : {0, 1, 2, 3, 4, 5, 7})
            if (Find<QLabel>(&f.window, QStringLiteral("lblCaption_%1").arg(index))->font().underline())
                indices.append(index);
        return indices;
    };
    auto moveOver = [&](const QString& name) { MovePointer(Find<QWidget>(&f.window, name), QPointF(1, 1)); };
    // captionHovered underlines a caption only when it opens a reading, so captions 0, 1, 2 and 7
    // stay plain.
    for (int index : {0, 1, 2, 7}) moveOver(QStringLiteral("lblCaption_%1").arg(index));
    QCOMPARE(underlined(), QList<int>{});
    moveOver("lblCaption_3");
    moveOver("lblCaption_5");
    QCOMPARE(underlined(), (QList<int>{3, 5}));
    // Leaving for another control keeps the underline; only the background clears it.
    moveOver("cmdSelectOption_0");
    moveOver("lblCaption_1");
    QCOMPARE(underlined(), (QList<int>{3, 5}));
    moveOver("picMain");
    QCOMPARE(underlined(), QList<int>{});
}

void MainWindowTest::links_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("mnuOnline") << "mnuOnline" << WebPageAddress(WebPage::OnlineHelp);
    QTest::newRow("mnuVisit") << "mnuVisit" << WebPageAddress(WebPage::HomePage);
    QTest::newRow("mnuUpdate") << "mnuUpdate" << WebPageAddress(WebPage::UpdatePage);
    QTest::newRow("mnuDonate") << "mnuDonate" << WebPageAddress(WebPage::DonationInfo);
    QTest::newRow("lblTarnwickBanner") << "lblTarnwickBanner" << WebPageAddress(WebPage::HomePage);
    QTest::newRow("Picture6") << "Picture6" << WebPageAddress(WebPage::HomePage);
    QTest::newRow("lblCobrand") << "lblCobrand" << WebPageAddress(WebPage::CoBrandInfo);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << WebPageAddress(WebPage::FullBrandInfo);
}

void MainWindowTest::links() {
    QFETCH(QString, control);
    QFETCH(QUrl, address);
    Fixture f;
    // Names that are actions are triggered, and every other name is clicked as a label. In both
    // cases exactly one address has to be opened.
    if (Find<QAction>(&f.window, control))
        Trigger(&f.window, control);
    else
        ClickLabel(&f.window, control);
    QCOMPARE(f.pages.opened, QList<QUrl>{address});
    // Every expected address lies under the reserved .example domain.
    QVERIFY(address.host().endsWith(".example"));
}

void MainWindowTest::aboutBoxIsModalAndKeepsItsLinks() {
    Fixture f;
    auto* about = f.OpenAboutBox(&f.window);
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    QCOMPARE(about->windowTitle(), QStringLiteral("Kinlume v1.25"));
    QCOMPARE(TextOf(about, "lblHomePage"), "Click here to visit " + SiteAddressForDisplay());
    QCOMPARE(TextOf(about, "lblCoBrand"), QStringLiteral("Click here for more details."));
    // Following the About box's links leaves the box open.
    ClickLabel(about, "lblHomePage");
    ClickLabel(about, "lblCoBrand");
    QCOMPARE(f.pages.opened,
             (QList<QUrl>{WebPageAddress(WebPage::HomePage), WebPageAddress(WebPage::FullBrandInfo)}));
    QVERIFY(about->isVisible());
    // Esc closes it like "&OK".
    QTest::keyClick(about, Qt::Key_Escape);
    Settle();
    QVERIFY(!Find<QDialog>(&f.window, "frmAbout"));
    // The box closed by Esc is gone, so this call opens the About box again and closes it with
    // "&OK".
    Click(f.OpenAboutBox(&f.window), "cmdOK");
    Settle();
    QVERIFY(!Find<QDialog>(&f.window, "frmAbout"));
}

void MainWindowTest::exitUnloadsEveryForm_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdMdiExit";
    QTest::newRow("File Exit") << "mnuExit";
    QTest::newRow("close box") << "";
}

void MainWindowTest::exitUnloadsEveryForm() {
    QFETCH(QString, how);
    Fixture f;
    QWidget* input = f.Open(1, kParentInput);
    Find<QLineEdit>(input, "txtName")->setText("ANN");
    Click(input, "cmdCompatibilityWithParent");
    // The About box is opened while the parent display form is shown. Each way of exiting must
    // then unload both forms and close the box as well.
    Trigger(&f.window, "mnuAbout");
    // The Exit button and the File menu's "E&xit" are both connected to close. Closing goes
    // through closeEvent to EndProgram, which unloads the forms, rejects the About box and quits.
    if (how == "cmdMdiExit")
        Click(&f.window, how);
    else if (how == "mnuExit")
        Trigger(&f.window, how);
    else
        f.window.close();
    Settle();
    QVERIFY(!f.window.isVisible());
    QVERIFY(LoadedReadingForms(f.window).isEmpty());
    QVERIFY(!Find<QDialog>(&f.window, "frmAbout"));
}

void MainWindowTest::workAheadOfNeedWaitsForTheFirstFrame() {
    // A window that takes long to be painted, as on a slow machine: its
    // forms in reserve and its links wait for its first frame, however long
    // that takes.
    ScriptedMessageBoxes messages;
    ReadingsState state;
    MainWindow window(state, messages);
    // With updates off, the window is exposed but never painted. AfterFirstFrame therefore does
    // not run StartWorkAfterFirstFrame.
    window.setUpdatesEnabled(false);
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(500);
    QCOMPARE(FormsInReserve(), 0);
    // createBanner gives only the banner Tab focus from the start. The other links gain it in
    // StartWorkAfterFirstFrame.
    QCOMPARE(LinksTabReaches(&window), QList<QString>{"lblTarnwickBanner"});

    window.setUpdatesEnabled(true);
    // Once the first frame is painted, each reserve is refilled after the 150 ms
    // kFirstReserveDelayMs. QTRY_COMPARE keeps polling until all three forms exist.
    QTRY_COMPARE(FormsInReserve(), 3);
    QCOMPARE(LinksTabReaches(&window), (QList<QString>{"lblCaption_3", "lblCaption_4", "lblCaption_5",
                                                       "lblFullBrand", "lblTarnwickBanner"}));
}

// Creates the application and runs each private slot as a test, running every data slot's rows
// through its test.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
