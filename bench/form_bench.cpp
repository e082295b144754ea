// How quickly the windows answer, measured on the real main window driven by
// its controls' object names (offscreen platform):
//   - a run of each reading: from the compute button's click to the result form
//     shown, both on a freshly chosen reading and again after "Back" (which
//     discards the result form, so each run makes its result form anew);
//   - choosing a reading from the chooser band while another reading is open: the
//     open forms are unloaded, the new input form is made, placed and shown;
//   - 10,000 pointer moves over a profile box with the clipboard guard on.
// "Shown" ends when the click returns: the form is made, filled, laid out and
// visible. The time until the events that the click posted (the paint of
// the new form, deferred deletions) have also been handled is printed beside
// it for information.
#include <QClipboard>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include "formkit/profile_box.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

// The three readings' labels in the order of KnownReadings().
constexpr std::array<const char*, 3> kLabels{"friendship", "parent", "sibling"};

constexpr int kRounds = 60;

// Handles everything that the step posted, deferred deletions included.
void Drain() {
    for (int i = 0; i < 2; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct Timing {
    double shownMs = 0;
    double paintedMs = 0;
};

Timing Timed(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    Timing timing;
    timing.shownMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    Drain();
    timing.paintedMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return timing;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

bool failed = false;

void Report(const QString& figure, double value, const char* comparison, double goal) {
    const bool pass = QLatin1String(comparison) == QLatin1String("<=") ? value <= goal : value < goal;
    failed |= !pass;
    std::printf("  %-50s %8.3f ms  (goal %s %g ms)  %s\n", qPrintable(figure), value, comparison, goal,
                pass ? "PASS" : "FAIL");
}

// A median of shown times against its goal, with the painted median beside it.
void Report(const QString& figure, const std::vector<Timing>& timings, double goal) {
    std::vector<double> shown, painted;
    for (const Timing& timing : timings) {
        shown.push_back(timing.shownMs);
        painted.push_back(timing.paintedMs);
    }
    Report(figure, Median(shown), "<=", goal);
    std::printf("  %-50s %8.3f ms  (for information)\n", qPrintable(QStringLiteral("  ...and painted")),
                Median(painted));
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "form_bench: %s\n", what);
    std::exit(2);
}

QWidget* OpenAndFill(Fixture& f, const KnownReading& reading) {
    QWidget* input = f.Open(reading.chooser, reading.input);
    Require(input && input->isVisible(), "the input form did not open");
    for (const QString& box : reading.nameBoxes) Find<QLineEdit>(input, box)->setText(QStringLiteral("ANN"));
    return input;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform's note about size hints says nothing here.
    static QtMessageHandler standardHandler = nullptr;
    standardHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints"))) standardHandler(type, context, text);
    });
    QApplication app(argc, argv);
    Fixture f;
    Require(QTest::qWaitForWindowExposed(&f.window), "the main window was not shown");
    Drain();

    // Unmeasured: the first use of each form loads fonts and styles.
    for (const KnownReading& reading : KnownReadings()) {
        QWidget* input = OpenAndFill(f, reading);
        Click(input, reading.runButton);
        Drain();
    }

    std::printf("Reading runs and the chooser, median of %d rounds each on the %s platform:\n", kRounds,
                qPrintable(QGuiApplication::platformName()));
    for (const KnownReading& reading : KnownReadings()) {
        const char* label = kLabels.at(static_cast<std::size_t>(reading.chooser));
        std::vector<Timing> first, again, choose;
        for (int round = 0; round < kRounds; ++round) {
            // Choose this reading while the previous reading's result is on show.
            const KnownReading& before = KnownReadings().at((reading.chooser + 2) % 3);
            QWidget* previous = OpenAndFill(f, before);
            Click(previous, before.runButton);
            Drain();
            auto* chooser = Find<QAbstractButton>(&f.window, QStringLiteral("cmdSelectOption_%1").arg(reading.chooser));
            choose.push_back(Timed([chooser] { chooser->click(); }));
            QWidget* input = f.Form(reading.input);
            Require(input && input->isVisible() && VisibleReadingForms(f.window).size() == 1,
                    "choosing a reading did not show its input form alone");

            for (const QString& box : reading.nameBoxes) Find<QLineEdit>(input, box)->setText(QStringLiteral("ANN"));
            auto* run = Find<QAbstractButton>(input, reading.runButton);
            first.push_back(Timed([run] { run->click(); }));
            QWidget* result = f.Form(reading.result);
            Require(result && result->isVisible(), "the first run did not show the result form");
            Click(result, QStringLiteral("cmdBack"));
            Drain();
            again.push_back(Timed([run] { run->click(); }));
            result = f.Form(reading.result);
            Require(result && result->isVisible() && VisibleReadingForms(f.window).size() == 1,
                    "the run after Back did not show the result form");
        }
        Report(QStringLiteral("%1: run, click to result shown").arg(QLatin1String(label)), first, 2);
        Report(QStringLiteral("%1: run again after Back").arg(QLatin1String(label)), again, 2);
        Report(QStringLiteral("%1: choose from the chooser band").arg(QLatin1String(label)), choose, 5);
    }

    // Pointer moves over a profile box, with profile text copied to the
    // clipboard first so that the guard is armed.
    const KnownReading& friendship = KnownReadings().at(0);
    QWidget* input = OpenAndFill(f, friendship);
    Click(input, friendship.runButton);
    Drain();
    auto* box = f.Form(friendship.result)->findChild<ProfileBox*>();
    Require(box && box->isVisible(), "no profile box on show");
    box->selectAll();
    box->copy();
    Drain();
    constexpr int kMoves = 10000;
    const double movesMs = Timed([box] {
        const QSize size = box->viewport()->size();
        for (int i = 0; i < kMoves; ++i) {
            const QPointF at((i * 7) % std::max(1, size.width()), (i * 3) % std::max(1, size.height()));
            QMouseEvent move(QEvent::MouseMove, at, box->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &move);
        }
    }).paintedMs;
    Require(QApplication::clipboard()->text().isEmpty(), "the guard did not clear the copied profile text");
    std::printf("Pointer moves over a profile box with the clipboard guard on:\n");
    Report(QStringLiteral("%1 moves in all").arg(kMoves), movesMs, "<", 50);
    return failed ? 1 : 0;
}
