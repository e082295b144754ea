// The program's command line, as a user types it in a terminal: questions
// are answered without any display, Qt's own options still work, and
// anything else is refused with a non-zero exit status.
#include <QDir>
#include <QProcess>
#include <QtTest>

#include "test_support/program_home.h"

using kinlume::testing::ProgramHome;

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program in a home of its own with no display server at all (no
// X11, no Wayland, no platform chosen), plus the `extra` variables. A crash
// or a hang comes back as exit code -1.
Outcome Run(const ProgramHome& home, const QStringList& arguments, const QStringList& extra = {}) {
    QProcessEnvironment env = home.Environment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KINLUME_QUIT_AFTER_FIRST_PAINT"})
        env.remove(QString::fromLatin1(name));
    for (const QString& variable : extra) env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KINLUME_EXECUTABLE), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

const QString kUsage = QStringLiteral("Usage: kinlume [options]\n");
// An X display that no server answers.
const QString kSilentDisplay = QStringLiteral("DISPLAY=:97");

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private:
    ProgramHome home_;

private slots:
    void init() { home_.Clear(); }

    void questionsAreAnsweredWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString version = QStringLiteral("Kinlume " KINLUME_VERSION "\n");
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("-v") << QStringList{"-v"} << version;
        QTest::newRow("after a Qt option") << QStringList{"-platform", "xcb", "--version"} << version;
        QTest::newRow("--help") << QStringList{"--help"} << kUsage;
        QTest::newRow("-h") << QStringList{"-h"} << kUsage;
        QTest::newRow("-?") << QStringList{"-?"} << kUsage;
    }
    void questionsAreAnsweredWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Outcome outcome = Run(home_, arguments);
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.exitCode, 0);
        if (expected == kUsage) {
            QVERIFY2(outcome.out.startsWith(kUsage), qPrintable(outcome.out));
            for (const char* option : {"-h, -?, --help", "-v, --version", "-platform", "-style"})
                QVERIFY2(outcome.out.contains(QLatin1String(option)), option);
        } else {
            QCOMPARE(outcome.out, expected);
        }
        // Nothing was started: no lock taken, no reminder date stored.
        QVERIFY(QDir(home_.FilePath(QStringLiteral("runtime"))).isEmpty());
        QVERIFY(!QFile::exists(home_.FilePath(QStringLiteral("config"))));
    }

    // Qt's own options are judged by Qt and only then is the rest looked
    // at, so these need a (headless) platform.
    void mistakesAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown long option") << QStringList{"--colour"} << QStringLiteral("unknown option '--colour'");
        QTest::newRow("unknown short option") << QStringList{"-x"} << QStringLiteral("unknown option '-x'");
        QTest::newRow("unknown with a Qt option") << QStringList{"-style", "fusion", "--nosuch=1"}
                                                 << QStringLiteral("unknown option '--nosuch'");
        QTest::newRow("argument") << QStringList{"friend.txt"}
                                  << QStringLiteral("unexpected argument 'friend.txt'");
    }
    void mistakesAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        const Outcome outcome = Run(home_, arguments, {"QT_QPA_PLATFORM=offscreen"});
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.out, QString());
        QCOMPARE(outcome.err, QStringLiteral("kinlume: %1; 'kinlume --help' lists the options.\n").arg(problem));
        QVERIFY(QDir(home_.FilePath(QStringLiteral("runtime"))).isEmpty());
    }

    // Starts that cannot succeed end with one line and a status, never with
    // Qt's abort and a core dump. Without a display Qt never takes its own
    // options out, so the program tells them from unknown ones itself.
    void startsThatCannotSucceedSaySo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        const QString noSession = QStringLiteral(
            "kinlume: Kinlume needs a graphical session and could not open one (%1, WAYLAND_DISPLAY is not set).\n");
        const QString unknown = QStringLiteral("kinlume: unknown option '%1'; 'kinlume --help' lists the options.\n");
        QTest::newRow("no display") << QStringList{} << QStringList{} << 1
                                    << noSession.arg(QStringLiteral("DISPLAY is not set"));
        QTest::newRow("a display nobody answers") << QStringList{} << QStringList{kSilentDisplay} << 1
                                                  << noSession.arg(QStringLiteral("DISPLAY is ':97'"));
        QTest::newRow("Qt options, no display") << QStringList{"-style", "fusion", "-reverse"} << QStringList{} << 1
                                                << noSession.arg(QStringLiteral("DISPLAY is not set"));
        QTest::newRow("unknown option, no display") << QStringList{"--bogus"} << QStringList{} << 2
                                                    << unknown.arg(QStringLiteral("--bogus"));
        QTest::newRow("unknown after a Qt option's value") << QStringList{"-display", ":97", "-bogus"}
                                                           << QStringList{} << 2 << unknown.arg(QStringLiteral("-bogus"));
        QTest::newRow("argument, no display") << QStringList{"friend.txt"} << QStringList{} << 2
                                              << QStringLiteral("kinlume: unexpected argument 'friend.txt'; "
                                                                "'kinlume --help' lists the options.\n");
    }
    void startsThatCannotSucceedSaySo() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, line);
        if (environment.contains(kSilentDisplay) && QFile::exists(QStringLiteral("/tmp/.X11-unix/X97")))
            QSKIP("Display :97 is in use on this machine");
        const Outcome outcome = Run(home_, arguments, environment);
        QCOMPARE(outcome.err, line);
        QCOMPARE(outcome.exitCode, status);
        QCOMPARE(outcome.out, QString());
        QVERIFY(QDir(home_.FilePath(QStringLiteral("runtime"))).isEmpty());
    }

    void aPlatformThatDoesNotExistIsNamed() {
        const Outcome outcome = Run(home_, {"-platform", "nosuch"});
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(outcome.err.startsWith(QStringLiteral(
                     "kinlume: Kinlume cannot start on the platform asked for (-platform nosuch); Qt has ")),
                 qPrintable(outcome.err));
        QVERIFY2(outcome.err.contains(QLatin1String("xcb")) && outcome.err.count(QLatin1Char('\n')) == 1,
                 qPrintable(outcome.err));
    }

    // The usual Qt options reach Qt: the platform is picked by -platform
    // alone, and the window comes up and is painted.
    void qtOptionsStillWork() {
        const Outcome outcome = Run(home_, {"-platform", "offscreen", "-style", "fusion", "-reverse"},
                                    {"KINLUME_QUIT_AFTER_FIRST_PAINT=1"});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(outcome.out.startsWith(QStringLiteral("first-paint ")), qPrintable(outcome.out + outcome.err));
    }

    // What Qt says while it starts is held back only in case the start
    // fails; a start that succeeds passes it on.
    void qtWarningsOfAGoodStartAreShown() {
        const Outcome outcome = Run(home_, {"-platform", "offscreen", "-style", "nosuchstyle"},
                                    {"KINLUME_QUIT_AFTER_FIRST_PAINT=1"});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(outcome.err.contains(QLatin1String("invalid style override 'nosuchstyle'")), qPrintable(outcome.err));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
