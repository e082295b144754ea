// The sanitizer build's leak check still finds the program's own leaks on
// every display platform the tests use, while it sets aside those of the
// system's libraries (cmake/lsan.supp): a window that leaks on purpose
// (test_support/leaky_window.cpp) is started in this test's surroundings, and
// each leak reported must be one of its own two.
#include <QProcess>
#include <QtTest>

class LeakCheckTest : public QObject {
    Q_OBJECT
private slots:
    void programLeaksAreReportedAndOnlyThose() {
        QProcess window;
        window.start(QStringLiteral(KINLUME_LEAKY_WINDOW), {});
        QVERIFY(window.waitForFinished(120000));
        const QString errors = QString::fromLocal8Bit(window.readAllStandardError());
        QVERIFY2(errors.contains(QLatin1String("ERROR: LeakSanitizer: detected memory leaks")), qPrintable(errors));
        // One report for each leak, each naming where it was allocated.
        QStringList reports = errors.split(QRegularExpression(QStringLiteral("\\n(?=(Direct|Indirect) leak of)")));
        reports.removeFirst();
        QVERIFY2(!reports.isEmpty(), qPrintable(errors));
        int made = 0;
        int painted = 0;
        for (const QString& report : reports) {
            made += report.contains(QLatin1String("LeakWhileMade"));
            painted += report.contains(QLatin1String("LeakWhilePainted"));
            QVERIFY2(report.contains(QLatin1String("LeakWhileMade")) ||
                         report.contains(QLatin1String("LeakWhilePainted")),
                     qPrintable(QStringLiteral("A leak that is not the window's own:\n") + report));
        }
        QVERIFY2(made > 0 && painted > 0, qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(LeakCheckTest)
#include "leak_check_test.moc"
