#pragma once

// What the windows' tests share: scripted message boxes, a recorder for the
// web pages the program opens, and small helpers to drive the real windows
// by their object names.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <functional>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <memory>

#include "app/main_window.h"
#include "formkit/clipboard_guard.h"
#include "formkit/message_boxes.h"
#include "formkit/profile_box.h"
#include "readings/readings_state.h"

namespace kinlume::testing {

// Records every message and answers from a script (Yes/OK when it runs out).
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    QMessageBox::StandardButton Show(QWidget*, const QString& text, QMessageBox::StandardButtons buttons) override {
        shown.append(text);
        if (!answers.empty()) {
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
    QStringList shown;
    std::deque<QMessageBox::StandardButton> answers;
};

// Stands in for the browser: records each address handed to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~UrlRecorder() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> opened;
    std::function<void(const QUrl&)> onOpen;
public slots:
    void open(const QUrl& url) {
        opened.append(url);
        if (onOpen) onOpen(url);
    }
};

// Lets deferred deletions and queued events run.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template <typename T = QWidget>
T* Find(const QObject* root, const QString& name) {
    return root->findChild<T*>(name);
}

// The reading forms that are loaded, and those of them that can be seen.
inline QList<QWidget*> LoadedReadingForms(const QMainWindow& window) {
    QList<QWidget*> forms;
    for (QMdiSubWindow* sub : Find<QMdiArea>(&window, QStringLiteral("mdiArea"))->subWindowList())
        forms.append(sub->widget());
    return forms;
}

inline QStringList VisibleReadingForms(const QMainWindow& window) {
    QStringList names;
    for (QWidget* form : LoadedReadingForms(window))
        if (form->isVisible()) names.append(form->objectName());
    return names;
}

// Moves the pointer over a widget with no button held, as a user would.
inline void MovePointer(QWidget* widget, QPointF at = QPointF(5, 5)) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline void Click(const QObject* root, const QString& name) {
    auto* button = Find<QAbstractButton>(root, name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

inline void Trigger(const QObject* root, const QString& name) {
    auto* action = Find<QAction>(root, name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

inline void ClickLabel(const QObject* root, const QString& name) {
    auto* label = Find<QWidget>(root, name);
    QVERIFY2(label, qPrintable(name));
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
}

inline void Pick(const QObject* root, const QString& name, int index) {
    auto* list = Find<QComboBox>(root, name);
    QVERIFY2(list, qPrintable(name));
    list->setCurrentIndex(index);
}

inline QString TextOf(const QObject* root, const QString& name) {
    if (auto* label = Find<QLabel>(root, name)) return label->text();
    if (auto* box = root->findChild<QPlainTextEdit*>(name)) return box->toPlainText();
    if (auto* line = Find<QLineEdit>(root, name)) return line->text();
    return QStringLiteral("<no %1>").arg(name);
}

// A widget as a failure message names it: object name, class and text.
QString Describe(const QWidget* widget);

enum class TabDirection { Forward, Backward };

// The controls that the keyboard focus visits, starting where it is and
// pressing Tab (or Shift+Tab) `steps` times.
inline QStringList FocusChain(QWidget* form, qsizetype steps, TabDirection direction = TabDirection::Forward) {
    QStringList order{form->focusWidget()->objectName()};
    for (qsizetype i = 0; i < steps; ++i) {
        if (direction == TabDirection::Forward) QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        else QTest::keyClick(form->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        order.append(form->focusWidget()->objectName());
    }
    return order;
}

// The round that the focus makes through a form's controls, `order`, from
// the first back to it: with Tab in that order, with Shift+Tab the other way.
inline QStringList FocusRound(const QStringList& order, TabDirection direction) {
    QStringList round{order.first()};
    for (qsizetype i = 1; i < order.size(); ++i)
        round.append(order.at(direction == TabDirection::Forward ? i : order.size() - i));
    round.append(order.first());
    return round;
}

// The three readings as their windows know them, in the chooser's order:
// friendship, parent, sibling.
struct KnownReading {
    int chooser;            // the chooser button that opens it
    QString input;          // its input form
    QString result;         // its result form
    QString runButton;
    QString runAction;      // the File menu entry that runs it
    QString runText;
    QStringList nameBoxes;  // the boxes a run needs filled
};

const QList<KnownReading>& KnownReadings();
inline const KnownReading& FriendshipReading() { return KnownReadings()[0]; }
inline const KnownReading& ParentReading() { return KnownReadings()[1]; }
inline const KnownReading& SiblingReading() { return KnownReadings()[2]; }

}  // namespace kinlume::testing

Q_DECLARE_METATYPE(kinlume::testing::KnownReading)

namespace kinlume::testing {

// One data row per reading, named after its input form, in the column "run".
void AddKnownReadingRows();

// A profile box in a window of its own, 400 by 200 pixels, holding `text`
// and shown; wait for it to be exposed before pointing at it.
inline std::unique_ptr<ProfileBox> ShowProfileBox(const char* name, ClipboardGuard& guard, const char* text) {
    auto box = std::make_unique<ProfileBox>(QLatin1String(name), guard, nullptr);
    box->SetProfile(text);
    box->resize(400, 200);
    box->show();
    return box;
}

// A main window on its own with recorded messages and pages.
struct Fixture {
    ScriptedMessageBoxes messages;
    UrlRecorder pages;
    ReadingsState state;
    MainWindow window{state, messages};
    Fixture() {
        window.resize(1200, 900);
        window.show();
    }
    QWidget* Form(const QString& name) const { return Find<QWidget>(&window, name); }
    // Makes the main window the active one, as a click on it would, and
    // waits until the window system says it is.
    bool Activate() {
        window.activateWindow();
        // A window manager on a machine busy with other tests beside this
        // one can take more than Qt's five seconds.
        return QTest::qWaitForWindowActive(&window, 30000);
    }
    // Opens the About box from a window's Help menu.
    QDialog* OpenAboutBox(const QObject* from) {
        Trigger(from, QStringLiteral("mnuAbout"));
        Settle();
        return Find<QDialog>(&window, QStringLiteral("frmAbout"));
    }
    // Opens a reading from the chooser band: 0 friendship, 1 parent, 2 sibling.
    QWidget* Open(int chooser, const QString& formName) {
        Click(&window, QStringLiteral("cmdSelectOption_%1").arg(chooser));
        Settle();
        return Form(formName);
    }
    QWidget* Open(const KnownReading& reading) { return Open(reading.chooser, reading.input); }
    // Opens a reading with its names filled, so that a run passes validation.
    QWidget* OpenFilled(const KnownReading& reading) {
        QWidget* input = Open(reading.chooser, reading.input);
        for (const QString& box : reading.nameBoxes) Find<QLineEdit>(input, box)->setText(QStringLiteral("ANN"));
        return input;
    }
    // Opens and runs a reading; returns its result form.
    QWidget* RunToResult(const KnownReading& reading) {
        Click(OpenFilled(reading), reading.runButton);
        Settle();
        return Form(reading.result);
    }
};

}  // namespace kinlume::testing
