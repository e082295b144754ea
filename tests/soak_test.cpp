// Random input on the real windows: a seeded driver clicks, types and moves
// the pointer over whatever can be seen (buttons, labels, lists, name boxes,
// profile boxes, menus and their entries) and after every step checks that
// at most one reading form is on show and that the welcome panel is visible
// exactly when none is. Message boxes are scripted and the About box is
// closed as soon as it appears; leaving the program starts a fresh one.
//
// The seed is printed; KINLUME_SOAK_SEED repeats or varies a run and
// KINLUME_SOAK_STEPS sets its length.
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <memory>
#include <random>

#include "app/about_box.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

constexpr unsigned kDefaultSeed = 20261212;
// About 10 s in an ordinary build and 25 s with the sanitizers.
constexpr int kDefaultSteps = 20000;

QtMessageHandler standardHandler = nullptr;

// The offscreen platform notes every window feature it lacks (size hints,
// raising, grabbing the keyboard); thousands of steps of that would hide
// anything that matters.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support"))) standardHandler(type, context, text);
}

const std::vector<std::pair<int, Qt::KeyboardModifiers>>& Keys() {
    static const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys = [] {
        std::vector<std::pair<int, Qt::KeyboardModifiers>> list;
        for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
            list.emplace_back(key, Qt::NoModifier);
            list.emplace_back(key, Qt::ShiftModifier);
        }
        for (int key : {Qt::Key_0, Qt::Key_7, Qt::Key_Space, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Apostrophe,
                        Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up,
                        Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
                        Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F4, Qt::Key_Eacute})
            list.emplace_back(key, Qt::NoModifier);
        // Mnemonics and the editing shortcuts.
        for (int key : {Qt::Key_F, Qt::Key_H, Qt::Key_E, Qt::Key_B, Qt::Key_P, Qt::Key_S, Qt::Key_D, Qt::Key_X})
            list.emplace_back(key, Qt::AltModifier);
        for (int key : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z})
            list.emplace_back(key, Qt::ControlModifier);
        return list;
    }();
    return keys;
}

class Driver {
public:
    explicit Driver(unsigned seed) : random_(seed) { Start(); }

    // One random step; false when a check failed (the reason is in failure()).
    bool Step(int step) {
        ArmUnblocker();
        const int kind = Pick(100);
        if (kind < 45)
            Click();
        else if (kind < 67)
            PressKey();
        else if (kind < 85)
            MovePointer();
        else if (kind < 93)
            TypeName();
        else
            TriggerMenuEntry();
        Settle();
        CloseAboutBox();
        ClosePopups();
        if (!program_->window.isVisible()) return Restart(step);
        return Check(step);
    }

    QString failure() const { return failure_; }
    int inputSteps() const { return inputSteps_; }
    int resultSteps() const { return resultSteps_; }
    int restarts() const { return restarts_; }
    int aboutBoxes() const { return aboutBoxes_; }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    template <typename T>
    T* PickFrom(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list.at(Pick(static_cast<int>(list.size())));
    }

    QPoint PointIn(const QWidget* widget) {
        return {Pick(std::max(1, widget->width())), Pick(std::max(1, widget->height()))};
    }

    void Log(const QString& what) {
        log_.push_back(what);
        if (log_.size() > 25) log_.pop_front();
    }

    void Start() {
        program_ = std::make_unique<Fixture>();
        QVERIFY(program_->Activate());
        Settle();
    }

    // The widgets that a person could point at: visible, enabled and of some size.
    QList<QWidget*> Targets() const {
        QList<QWidget*> targets;
        for (QWidget* widget : program_->window.findChildren<QWidget*>())
            if (widget->isVisible() && widget->isEnabled() && widget->width() > 0 && widget->height() > 0)
                targets.append(widget);
        return targets;
    }

    void Click() {
        QWidget* target = PickFrom(Targets());
        if (!target) return;
        const int which = Pick(10);
        const Qt::MouseButton button = which < 8 ? Qt::LeftButton : which < 9 ? Qt::RightButton : Qt::MiddleButton;
        const QPoint at = PointIn(target);
        Log(QStringLiteral("click %1 (%2) at %3,%4 with button %5")
                .arg(target->objectName(), QLatin1String(target->metaObject()->className()))
                .arg(at.x())
                .arg(at.y())
                .arg(int(button)));
        if (Pick(8) == 0)
            QTest::mouseDClick(target, button, {}, at);
        else
            QTest::mouseClick(target, button, {}, at);
    }

    void PressKey() {
        QWidget* target = QApplication::focusWidget();
        if (!target || !target->isVisible()) target = &program_->window;
        const auto& [key, modifiers] = Keys().at(static_cast<std::size_t>(Pick(static_cast<int>(Keys().size()))));
        Log(QStringLiteral("key %1 with modifiers %2 to %3")
                .arg(QKeySequence(key).toString())
                .arg(int(modifiers))
                .arg(target->objectName()));
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // Types a short word into a name box, as someone filling in the form
    // would; now and then with a character that the box refuses.
    void TypeName() {
        QList<QLineEdit*> boxes;
        for (QLineEdit* box : program_->window.findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled()) boxes.append(box);
        QLineEdit* box = PickFrom(boxes);
        if (!box) return;
        static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ   -1'");
        QString word;
        for (int i = 1 + Pick(6); i > 0; --i) word.append(letters.at(Pick(static_cast<int>(letters.size()))));
        Log(QStringLiteral("type '%1' into %2").arg(word, box->objectName()));
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, word);
    }

    void MovePointer() {
        QWidget* target = PickFrom(Targets());
        if (!target) return;
        // A profile box follows the pointer over its inner area.
        if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(target)) target = scrollArea->viewport();
        const int moves = 1 + Pick(5);
        Log(QStringLiteral("%1 pointer moves over %2").arg(moves).arg(target->objectName()));
        for (int i = 0; i < moves; ++i) {
            testing::MovePointer(target, PointIn(target));
        }
    }

    // An entry of the menus that are on show: the main window's while no
    // reading form is, otherwise the visible reading form's.
    void TriggerMenuEntry() {
        QList<QAction*> entries;
        for (QMenuBar* bar : program_->window.findChildren<QMenuBar*>()) {
            if (!bar->isVisible()) continue;
            for (QAction* action : bar->actions()) {
                if (QMenu* menu = action->menu()) {
                    for (QAction* entry : menu->actions())
                        if (!entry->isSeparator()) entries.append(entry);
                } else {
                    entries.append(action);
                }
            }
        }
        QAction* entry = PickFrom(entries);
        if (!entry) return;
        Log(QStringLiteral("menu entry %1 (%2)").arg(entry->objectName(), entry->text()));
        // A disabled entry cannot be chosen; trigger() respects that too.
        entry->trigger();
    }

    // Anything that runs a loop of its own (a context menu, a modal box)
    // ends as soon as it has started, with a random entry or without.
    void ArmUnblocker() {
        QTimer::singleShot(0, &program_->window, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QList<QAction*> usable;
                for (QAction* action : menu->actions())
                    if (action->isEnabled() && !action->isSeparator() && !action->menu()) usable.append(action);
                if (QAction* action = Pick(2) == 0 ? PickFrom(usable) : nullptr) {
                    Log(QStringLiteral("  the menu that opened: %1").arg(action->text()));
                    menu->close();
                    action->trigger();
                    return;
                }
            }
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
    }

    void ClosePopups() {
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
            Log(QStringLiteral("  closing popup %1").arg(QApplication::activePopupWidget()->objectName()));
            QApplication::activePopupWidget()->close();
            Settle();
        }
    }

    void CloseAboutBox() {
        auto* about = program_->window.findChild<AboutBox*>();
        if (!about || !about->isVisible()) return;
        ++aboutBoxes_;
        switch (Pick(3)) {
            case 0: QTest::mouseClick(about->findChild<QWidget*>(QStringLiteral("cmdOK")), Qt::LeftButton); break;
            case 1: QTest::keyClick(about, Qt::Key_Escape); break;
            default: about->close(); break;
        }
        Settle();
    }

    // The main window was closed: everything must be unloaded; a fresh
    // program takes its place.
    bool Restart(int step) {
        Log(QStringLiteral("the program ended"));
        if (!LoadedReadingForms(program_->window).isEmpty())
            return Fail(step, QStringLiteral("reading forms are still loaded after the program ended"));
        ++restarts_;
        program_.reset();
        Settle();
        Start();
        return true;
    }

    bool Check(int step) {
        const QStringList visible = VisibleReadingForms(program_->window);
        for (const QString& form : visible) ++(form.endsWith(QLatin1String("Display")) ? resultSteps_ : inputSteps_);
        if (visible.size() > 1)
            return Fail(step, QStringLiteral("more than one reading form is on show: %1").arg(visible.join(", ")));
        if (LoadedReadingForms(program_->window).size() > 2)
            return Fail(step, QStringLiteral("more than an input form and its result are loaded"));
        const bool welcome = Find<QWidget>(&program_->window, QStringLiteral("picMain"))->isVisible();
        if (welcome != visible.isEmpty())
            return Fail(step, QStringLiteral("the welcome panel is %1 while %2 reading form is on show")
                                  .arg(welcome ? "visible" : "hidden", visible.isEmpty() ? "no" : "a"));
        if (auto* about = program_->window.findChild<AboutBox*>(); about && about->isVisible())
            return Fail(step, QStringLiteral("the About box did not close"));
        return true;
    }

    bool Fail(int step, const QString& what) {
        failure_ = QStringLiteral("step %1: %2\nthe last steps:\n  %3")
                       .arg(step)
                       .arg(what, QStringList(log_.begin(), log_.end()).join(QStringLiteral("\n  ")));
        return false;
    }

    std::mt19937 random_;
    std::unique_ptr<Fixture> program_;
    std::deque<QString> log_;
    QString failure_;
    int restarts_ = 0;
    int aboutBoxes_ = 0;
    int inputSteps_ = 0;
    int resultSteps_ = 0;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { standardHandler = qInstallMessageHandler(QuietHandler); }

    void randomInput() {
        bool ok = false;
        const unsigned seed = qEnvironmentVariableIsSet("KINLUME_SOAK_SEED")
                                  ? qEnvironmentVariable("KINLUME_SOAK_SEED").toUInt(&ok)
                                  : (ok = true, kDefaultSeed);
        QVERIFY2(ok, "KINLUME_SOAK_SEED is not a number");
        const int steps =
            qEnvironmentVariableIsSet("KINLUME_SOAK_STEPS") ? qEnvironmentVariableIntValue("KINLUME_SOAK_STEPS")
                                                            : kDefaultSteps;
        qInfo("soak seed %u, %d steps (repeat with KINLUME_SOAK_SEED=%u KINLUME_SOAK_STEPS=%d)", seed, steps, seed,
              steps);
        QElapsedTimer timer;
        timer.start();
        Driver driver(seed);
        for (int step = 0; step < steps; ++step)
            if (!driver.Step(step))
                QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(driver.failure())));
        qInfo("%d steps in %lld ms: an input form was on show after %d of them and a result after %d; the program "
              "was left %d times and the About box closed %d times",
              steps, timer.elapsed(), driver.inputSteps(), driver.resultSteps(), driver.restarts(),
              driver.aboutBoxes());
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
