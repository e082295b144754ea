// The program on a Wayland desktop, with Qt's native Wayland platform and a
// headless weston as the compositor (test_support/run_under_weston.sh): it starts
// and paints, Exit ends it, nothing is said on stderr, and a second copy is
// turned away with its message. The suite runs it again with the graphics
// stacks other machines have (tests/CMakeLists.txt): there Qt and Mesa may
// say that EGL is missing, which Kinlume, drawing without OpenGL, can ignore.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program_style.h"
#include "formkit/look.h"
#include "test_support/gui_test_support.h"
#include "test_support/program_home.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

// What Mesa's EGL and Qt's Wayland platform say on a machine without a
// working EGL driver; the program goes on drawing in shared memory.
const QRegularExpression kGraphicsStackNote(QStringLiteral(
    "^(libEGL (warning|error): .*|(qt\\.qpa\\.wayland: )?(EGL not available|Failed to initialize EGL display.*))$"));

// The real program, in a home of its own, on the compositor the test runs on.
class Program {
public:
    explicit Program(const ProgramHome& home, bool quitAfterFirstPaint = false) {
        QProcessEnvironment env = home.Environment();
        if (quitAfterFirstPaint) env.insert(QStringLiteral("KINLUME_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setProgram(QStringLiteral(KINLUME_EXECUTABLE));
    }
    ~Program() {
        process.kill();
        process.waitForFinished();
    }
    // What the program printed on stderr, less what the machine's graphics
    // stack says about itself.
    QString Errors() {
        QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'));
        lines.removeIf([](const QString& line) { return line.isEmpty() || kGraphicsStackNote.match(line).hasMatch(); });
        return lines.join(QLatin1Char('\n'));
    }
    QProcess process;
};

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private:
    ProgramHome home_;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
        // What the program tells the compositor and how it draws (app/main.cpp).
        QGuiApplication::setDesktopFileName(QStringLiteral("org.kinlume.Kinlume"));
        QApplication::setStyle(CreateProgramStyle());
        QApplication::setFont(ProgramFont(9));
    }

    void init() { home_.Clear(); }

    void programStartsAndPaintsSilently() {
        Program program(home_, true);
        program.process.start();
        QVERIFY(program.process.waitForFinished(30000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        QCOMPARE(program.Errors(), QString());
        QVERIFY(program.process.readAllStandardOutput().startsWith("first-paint "));
        QCOMPARE(home_.Messages(), QString());
    }

    // The main window as the program makes it, on the compositor, in the
    // program's own event loop: Exit ends the loop with status 0, and Qt's
    // Wayland platform has nothing to complain about on the way.
    void exitEndsTheProgram() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!EGL not available|Failed to initialize EGL display)")));
        ScriptedMessageBoxes messages;
        ReadingsState state;
        MainWindow window(state, messages);
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(0, &window, [&window] { Click(&window, QStringLiteral("cmdMdiExit")); });
        // Should Exit not end the loop, the test ends it with a failure.
        QTimer::singleShot(20000, [] { QApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.isVisible());
        QVERIFY(messages.shown.isEmpty());
    }

    void secondCopyIsRefused() {
        Program first(home_);
        first.process.start();
        QVERIFY(first.process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home_.FilePath(QStringLiteral("runtime/kinlume.lock"))), 20000);

        Program second(home_);
        second.process.start();
        QVERIFY(second.process.waitForFinished(20000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(second.Errors(), QString());
        QCOMPARE(home_.Messages(), QStringLiteral("Application is already running\n"));
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(first.Errors(), QString());
    }
};

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
