// Kinlume as a screen reader and a keyboard-only user meet it. Names are read
// through QAccessible, which is what AT-SPI hands to the screen reader:
// every control a user reads or operates is named by the caption shown next
// to it (without the mnemonic's '&'), a value says what it holds ("Your Sun
// Sign: Leo"), a date list is labelled by the heading over it, every menu
// entry and button can be reached from the keyboard, and Tab visits every
// control of a form.
#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "formkit/result_line.h"
#include "formkit/web_links.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {


QString AccessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

// A caption as the user sees it: "&Exit" shows as "Exit", "&&" as "&".
QString WithoutMnemonic(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown.append(caption[i]);
    }
    return shown;
}

bool HasMnemonic(const QString& caption) { return !QKeySequence::mnemonic(caption).isEmpty(); }


// The layout that holds the widget directly, searched from its parent's.
QLayout* HoldingLayout(QLayout* layout, const QWidget* widget) {
    if (!layout) return nullptr;
    if (layout->indexOf(widget) >= 0) return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* found = HoldingLayout(layout->itemAt(i)->layout(), widget)) return found;
    return nullptr;
}

QLayout* HoldingLayout(const QWidget* widget) {
    return widget->parentWidget() ? HoldingLayout(widget->parentWidget()->layout(), widget) : nullptr;
}

template <typename T>
T* WidgetAt(QLayout* layout, int index) {
    QLayoutItem* item = index >= 0 && index < layout->count() ? layout->itemAt(index) : nullptr;
    return item ? qobject_cast<T*>(item->widget()) : nullptr;
}

template <typename T>
T* GridWidget(QGridLayout* grid, int row, int column) {
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<T*>(item->widget()) : nullptr;
}

// What a user reads next to an entry control in a person block: the row's
// caption on the left ("Date Of Birth") and, for a date list, the heading
// over its column ("Month").
struct GridCaptions {
    QString row;
    QString column;
};

GridCaptions CaptionsInGrid(const QWidget* control) {
    auto* grid = qobject_cast<QGridLayout*>(HoldingLayout(control));
    if (!grid) return {};
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(control), &row, &column, &rowSpan, &columnSpan);
    GridCaptions captions;
    if (auto* caption = GridWidget<QLabel>(grid, row, 0)) captions.row = WithoutMnemonic(caption->text());
    if (auto* heading = GridWidget<QLabel>(grid, row - 1, column)) captions.column = WithoutMnemonic(heading->text());
    return captions;
}

// The caption of a name box (its row's caption) or of a profile box (the
// heading right above it).
QString VisibleCaption(const QWidget* control) {
    QLayout* layout = HoldingLayout(control);
    if (qobject_cast<QGridLayout*>(layout)) return CaptionsInGrid(control).row;
    if (layout) {
        if (auto* heading = WidgetAt<QLabel>(layout, layout->indexOf(control) - 1))
            return WithoutMnemonic(heading->text());
    }
    return {};
}

// Checks the names of every control the user can see in `root` (a window,
// or a form with its child window) and returns what is wrong.
QStringList NameProblems(QWidget* root) {
    QStringList problems;
    auto expect = [&problems](QWidget* widget, const QString& expected) {
        const QString name = AccessibleName(widget);
        if (expected.isEmpty() || name != expected)
            problems.append(QStringLiteral("%1 is named '%2', expected '%3'").arg(Describe(widget), name, expected));
    };

    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root)) continue;
        // A result line is read as one: its heading, if shown, and its value.
        if (auto* line = qobject_cast<ResultLine*>(widget)) {
            const QString ending = QStringLiteral(": ") + line->valueLabel()->text();
            if (QLabel* heading = line->headingLabel()) {
                expect(line, heading->text() + ending);
            } else {
                // A sentence about the pair says first what it is about.
                const QString name = AccessibleName(line);
                if (!name.endsWith(ending) || name.size() == ending.size())
                    problems.append(QStringLiteral("%1 is named '%2', expected '<what it is about>%3'")
                                        .arg(Describe(line), name, ending));
            }
            continue;
        }
        if (qobject_cast<ResultLine*>(widget->parentWidget())) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            expect(button, WithoutMnemonic(button->text()));
            // A button without a mnemonic (its caption is fixed) is reached
            // with Tab; the focus-chain check below sees to that.
            if (button->focusPolicy() == Qt::NoFocus && !HasMnemonic(button->text()))
                problems.append(Describe(button) + QStringLiteral(" can be reached neither by Tab nor by a mnemonic"));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty()) continue;
            // A label shows its '&' as a mnemonic only when it labels a control.
            expect(label, label->buddy() ? WithoutMnemonic(label->text()) : label->text());
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            // A list's value is the entry it shows. With Qt 6.4 it is named
            // by that entry too, as Qt names its own lists on Linux; from Qt
            // 6.5 on, which tells screen readers of the entry selected, it is
            // named by nothing but the heading that labels it. What the list
            // is for reaches the screen reader through the labels that label
            // it (the heading over it) and its description (the whole caption).
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
            const QString name = AccessibleName(list);
            if ((!name.isEmpty() && name != list->currentText()) ||
                face->text(QAccessible::Value) != list->currentText())
                problems.append(QStringLiteral("%1 is named '%2' with the value '%3', expected the entry '%4'")
                                    .arg(Describe(list), name, face->text(QAccessible::Value), list->currentText()));
            QStringList labels;
            for (const auto& relation : face->relations(QAccessible::Label))
                labels.append(relation.first->text(QAccessible::Name));
            const GridCaptions captions = CaptionsInGrid(list);
            if (captions.column.isEmpty() || !labels.contains(captions.column))
                problems.append(QStringLiteral("%1 is labelled by '%2', not by the heading '%3' over it")
                                    .arg(Describe(list), labels.join(QStringLiteral("', '")), captions.column));
            const QString description = face->text(QAccessible::Description);
            const QString caption = captions.row + QLatin1Char(' ') + captions.column;
            if (captions.row.isEmpty() || description != caption)
                problems.append(QStringLiteral("%1 is described as '%2', expected '%3'")
                                    .arg(Describe(list), description, caption));
        } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<ProfileBox*>(widget)) {
            expect(widget, VisibleCaption(widget));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            expect(group, WithoutMnemonic(group->title()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const QString name = face->child(i) ? face->child(i)->text(QAccessible::Name) : QString();
                if (name.isEmpty() || name != WithoutMnemonic(tabs->tabText(i)))
                    problems.append(QStringLiteral("%1 tab %2 is named '%3'").arg(Describe(tabs)).arg(i).arg(name));
            }
        }
    }
    return problems;
}

// Every entry of a menu bar and of the menus under it: named by its text.
// The menus on the bar open with a mnemonic; inside a menu the arrow keys
// reach every entry, and the mnemonics there are never shared.
void MenuProblems(QWidget* menu, const QString& path, QStringList& problems) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    const QList<QAction*> actions = menu->actions();
    QHash<QKeySequence, QString> mnemonics;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString where = path + QStringLiteral(" > ") + action->text();
        QAccessibleInterface* item = face ? face->child(static_cast<int>(i)) : nullptr;
        const QString name = item ? item->text(QAccessible::Name) : QString();
        if (name.isEmpty() || name != WithoutMnemonic(action->text()))
            problems.append(QStringLiteral("%1 is named '%2'").arg(where, name));
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (mnemonic.isEmpty()) {
            if (qobject_cast<QMenuBar*>(menu)) problems.append(where + QStringLiteral(" has no mnemonic"));
        } else if (mnemonics.contains(mnemonic))
            problems.append(where + QStringLiteral(" shares its mnemonic with ") + mnemonics.value(mnemonic));
        else
            mnemonics.insert(mnemonic, action->text());
        if (action->menu()) MenuProblems(action->menu(), where, problems);
    }
}

QStringList MenuBarProblems(QWidget* root) {
    QStringList problems;
    for (QMenuBar* bar : root->findChildren<QMenuBar*>())
        if (bar->isVisibleTo(root)) MenuProblems(bar, root->objectName(), problems);
    return problems;
}

// Presses Tab from where the focus is until the focus comes back to it, and
// returns the controls of the form it visited on the way; `trapped` tells
// that it never came back.
QSet<QWidget*> TabVisits(QWidget* form, int limit, bool* trapped) {
    QSet<QWidget*> visited;
    QWidget* first = QApplication::focusWidget();
    *trapped = true;
    if (!first) return visited;
    visited.insert(first);
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now) break;
        if (now == first) {
            *trapped = false;
            break;
        }
        if (form->isAncestorOf(now)) visited.insert(now);
    }
    return visited;
}

QStringList FocusProblems(QWidget* form) {
    QStringList problems;
    QList<QWidget*> controls;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget) || qobject_cast<ProfileBox*>(widget);
        if (control && widget->isVisibleTo(form) && widget->isEnabled()) controls.append(widget);
    }
    if (controls.isEmpty()) return {QStringLiteral("no controls found")};
    QWidget* start = QApplication::focusWidget();
    if (!start || !form->isAncestorOf(start)) return {QStringLiteral("the focus is not in the form")};
    bool trapped = false;
    const QSet<QWidget*> visited = TabVisits(form, 4 * static_cast<int>(controls.size()), &trapped);
    if (trapped) problems.append(QStringLiteral("Tab never comes back to ") + Describe(start));
    for (QWidget* control : controls)
        if (!visited.contains(control)) problems.append(Describe(control) + QStringLiteral(" is never reached by Tab"));
    return problems;
}

}  // namespace


class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindow() {
        Fixture f;
        QCOMPARE(AccessibleName(&f.window), f.window.windowTitle());
        const QStringList problems = NameProblems(&f.window) + MenuBarProblems(&f.window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void aboutBox() {
        Fixture f;
        auto* about = f.OpenAboutBox(&f.window);
        QVERIFY(about && about->isVisible());
        QCOMPARE(AccessibleName(about), QStringLiteral("Kinlume v1.25"));
        const QStringList problems = NameProblems(about);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Each clickable label is a link that a screen reader can press, and it
    // opens what a click opens; the offer hidden behind the other is not
    // showing and cannot be pressed.
    void links() {
        Fixture f;
        struct Link {
            const char* name;
            WebPage page;
        };
        const QList<Link> mainWindowLinks{{"lblTarnwickBanner", WebPage::HomePage},
                                          {"lblFullBrand", WebPage::FullBrandInfo}};
        const QList<Link> aboutLinks{{"lblHomePage", WebPage::HomePage}, {"lblCoBrand", WebPage::FullBrandInfo}};
        const QList<Link> parentLinks{{"Label61", WebPage::HomePage},
                                      {"lblFullBrand", WebPage::FullBrandInfo},
                                      {"Label19", WebPage::CoBrandInfo}};
        auto press = [&f](QWidget* root, const Link& link) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find<QWidget>(root, link.name));
            QVERIFY2(face && face->role() == QAccessible::Link, link.name);
            QVERIFY2(!face->state().invisible, link.name);
            QAccessibleActionInterface* actions = face->actionInterface();
            QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()), link.name);
            f.pages.opened.clear();
            actions->doAction(QAccessibleActionInterface::pressAction());
            Settle();
            QCOMPARE(f.pages.opened, QList<QUrl>{WebPageAddress(link.page)});
        };
        for (const Link& link : mainWindowLinks) press(&f.window, link);
        QAccessibleInterface* covered = QAccessible::queryAccessibleInterface(Find<QWidget>(&f.window, "lblCobrand"));
        QVERIFY(covered->state().invisible);
        QVERIFY(!covered->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Only what opens something is a link.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(&f.window, "lblCaption_1"))->role(),
                 QAccessible::StaticText);

        QDialog* about = f.OpenAboutBox(&f.window);
        for (const Link& link : aboutLinks) press(about, link);
        Click(about, "cmdOK");
        Settle();

        QWidget* parent = f.Open(1, KnownReadings()[1].input);
        for (const Link& link : parentLinks) press(parent, link);
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(parent, "Label16"))->role(),
                 QAccessible::StaticText);
        Click(parent, "cmdExit");
        Settle();
        // The welcome panel's readings open from a press, as from a click.
        QAccessible::queryAccessibleInterface(Find<QWidget>(&f.window, "lblCaption_5"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        Settle();
        QCOMPARE(VisibleReadingForms(f.window), QStringList{KnownReadings()[2].input});
    }

    void forms_data() { AddKnownReadingRows(); }

    void forms() {
        QFETCH(KnownReading, run);
        Fixture f;
        QVERIFY(f.Activate());
        QWidget* input = f.Open(run.chooser, run.input);
        QVERIFY(input);
        QCOMPARE(AccessibleName(input->parentWidget()), input->windowTitle());
        QStringList problems = NameProblems(input) + MenuBarProblems(input) + FocusProblems(input);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        for (const QString& name : run.nameBoxes) Find<QLineEdit>(input, name)->setText(QStringLiteral("ANN"));
        Pick(input, "cboDate", 13);  // 14 August: Leo
        Pick(input, "cboMonth", 7);
        Click(input, run.runButton);
        Settle();
        QWidget* result = f.Form(run.result);
        QVERIFY(result && result->isVisible());
        QCOMPARE(AccessibleName(result->parentWidget()), result->windowTitle());
        QCOMPARE(AccessibleName(Find<QLabel>(result, "lblYourSunSign")->parentWidget()),
                 QStringLiteral("Your Sun Sign: Leo"));
        problems = NameProblems(result) + MenuBarProblems(result) + FocusProblems(result);
        // The other pages of a result with pages.
        for (QTabWidget* pages : result->findChildren<QTabWidget*>()) {
            for (int page = 1; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                problems += NameProblems(result);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // A date list offers the entry it shows as its text, selected as a
    // whole; a name box's text attributes run over the whole name. Orca
    // reads neither from what Qt 6.4 gives.
    void textsOfDateListsAndNameBoxes() {
        Fixture f;
        QWidget* input = f.OpenFilled(FriendshipReading());
        auto* month = Find<QComboBox>(input, "cboMonth");
        month->setCurrentIndex(3);
        QAccessibleTextInterface* entry = QAccessible::queryAccessibleInterface(month)->textInterface();
        QVERIFY(entry);
        QCOMPARE(entry->text(0, entry->characterCount()), QStringLiteral("April"));
        int start = -1, end = -1;
        QCOMPARE(entry->selectionCount(), 1);
        entry->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 5));

        QAccessibleTextInterface* name =
            QAccessible::queryAccessibleInterface(Find<QLineEdit>(input, "txtName"))->textInterface();
        QVERIFY(name);
        for (int offset = 0; offset < name->characterCount(); ++offset) {
            name->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && offset < end,
                     qPrintable(QStringLiteral("run %1-%2 at %3").arg(start).arg(end).arg(offset)));
        }
    }

    // Between any control of a form and the application a screen reader
    // finds one window, the main window: the form's own window is a panel
    // named by its title. A result line is one object with no children and
    // nothing that claims it as a caption.
    void formsLieInTheOneWindow_data() { AddKnownReadingRows(); }
    void formsLieInTheOneWindow() {
        QFETCH(KnownReading, run);
        Fixture f;
        QWidget* input = f.OpenFilled(run);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(input->parentWidget());
        QCOMPARE(window->role(), QAccessible::Pane);
        QCOMPARE(window->text(QAccessible::Name), input->windowTitle());
        Click(input, run.runButton);
        Settle();
        QWidget* result = f.Form(run.result);
        QVERIFY(result);
        for (QWidget* form : {input, result}) {
            for (QWidget* control : form->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(form) || control->focusPolicy() == Qt::NoFocus) continue;
                QStringList windows;
                for (QAccessibleInterface* up = QAccessible::queryAccessibleInterface(control)->parent();
                     up && up->role() != QAccessible::Application; up = up->parent())
                    if (up->role() == QAccessible::Window || up->role() == QAccessible::Dialog)
                        windows.append(up->text(QAccessible::Name));
                QVERIFY2(windows == QStringList{f.window.windowTitle()},
                         qPrintable(Describe(control) + QStringLiteral(" lies in ") + windows.join(", ")));
            }
        }
        const QList<ResultLine*> lines = result->findChildren<ResultLine*>();
        QVERIFY(!lines.isEmpty());
        for (ResultLine* line : lines) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(line);
            QCOMPARE(face->role(), QAccessible::StaticText);
            QCOMPARE(face->childCount(), 0);
            QVERIFY2(face->relations().isEmpty(), qPrintable(face->text(QAccessible::Name)));
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
