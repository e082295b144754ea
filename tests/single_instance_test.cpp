// The real program, started as a user would start it: a second copy is
// refused while the first runs, a lock left by a killed copy does not block
// the next start, and of two copies started at once exactly one runs.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "test_support/program_home.h"

using kinlume::testing::ProgramHome;

namespace {

class Program {
public:
    explicit Program(const ProgramHome& home) {
        QProcessEnvironment env = home.Environment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setProgram(QStringLiteral(KINLUME_EXECUTABLE));
    }
    QProcess process;
};

// True when the program is still running after `ms`; otherwise says how it
// ended and what it printed, so that a failure can be read from the log.
bool StillRunningAfter(QProcess& process, int ms) {
    if (!process.waitForFinished(ms)) return true;
    qWarning().noquote() << "The program ended early:"
                         << (process.exitStatus() == QProcess::NormalExit ? "exit code" : "crash, code")
                         << process.exitCode() << "\n" << process.readAllStandardError();
    return false;
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private:
    ProgramHome home_;
    QString lockPath() const { return home_.FilePath("runtime/kinlume.lock"); }

private slots:
    void init() { home_.Clear(); }

    void secondCopyIsRefusedAndStaleLockIsIgnored() {
        Program first(home_);
        first.process.start();
        QVERIFY(first.process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockPath()), 20000);
        // The first start stores the reminder's date and shows nothing.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home_.FilePath("config/kinlume/kinlume.ini")), 20000);
        QCOMPARE(home_.Messages(), QString());

        Program second(home_);
        second.process.start();
        QVERIFY(second.process.waitForFinished(20000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(home_.Messages(), QStringLiteral("Application is already running\n"));
        QCOMPARE(first.process.state(), QProcess::Running);

        // A copy that was killed leaves its lock behind; the next start runs anyway.
        first.process.kill();
        QVERIFY(first.process.waitForFinished(20000));
        QVERIFY(QFile::exists(lockPath()));
        Program third(home_);
        third.process.start();
        QVERIFY(third.process.waitForStarted());
        QVERIFY(StillRunningAfter(third.process, 3000));
        QCOMPARE(home_.Messages(), QStringLiteral("Application is already running\n"));
        third.process.kill();
        third.process.waitForFinished(20000);
    }

    void twoCopiesAtOnce() {
        Program a(home_);
        Program b(home_);
        a.process.start();
        b.process.start();
        QVERIFY(a.process.waitForStarted() && b.process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(a.process.state() == QProcess::NotRunning || b.process.state() == QProcess::NotRunning,
                                 20000);
        QTest::qWait(1000);
        const int running = int(a.process.state() == QProcess::Running) + int(b.process.state() == QProcess::Running);
        QCOMPARE(running, 1);
        QCOMPARE(home_.Messages(), QStringLiteral("Application is already running\n"));
        for (QProcess* process : {&a.process, &b.process}) {
            process->kill();
            process->waitForFinished(20000);
        }
    }

    void unusableRuntimeFolderStillStarts() {
        QFile::setPermissions(home_.FilePath("runtime"), QFile::ReadOwner | QFile::ExeOwner);
        Program program(home_);
        program.process.start();
        QVERIFY(program.process.waitForStarted());
        QVERIFY(StillRunningAfter(program.process, 3000));
        QCOMPARE(home_.Messages(), QString());
        program.process.kill();
        program.process.waitForFinished(20000);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
