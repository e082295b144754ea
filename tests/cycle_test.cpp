// Going through the readings again and again holds on to nothing: a thousand
// rounds of choosing a reading, entering the details, running it, going back,
// running it again and leaving it, across all three readings, end with the
// program's memory where it was after the first ten rounds.
#include <QPixmapCache>
#include <QtTest>
#include <unistd.h>

#include "test_support/gui_test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define KINLUME_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KINLUME_ASAN 1
#endif
#endif
#ifdef KINLUME_ASAN
#include <cstddef>
// From the sanitizer's allocator interface, which not every compiler ships a header for.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace kinlume;
using namespace kinlume::testing;

namespace {

// Both measurements are taken after a friendship round (round numbers that
// leave 1 when divided by 3), when the same forms are loaded.
constexpr int kWarmUpRounds = 10;
// A sanitizer build runs about ten times slower; it checks fewer rounds, and
// counts allocated bytes exactly, so that it still finishes in half a minute.
#ifdef KINLUME_ASAN
constexpr int kRounds = 301;
#else
constexpr int kRounds = 1000;
#endif
static_assert(kWarmUpRounds % 3 == 1 && kRounds % 3 == 1);

// The memory that a leak would show in, in bytes. Normally the resident set
// from /proc/self/statm. AddressSanitizer keeps freed memory in quarantine,
// which makes the resident set grow without a leak, so under it the bytes
// that the program's allocations still hold are counted instead.
qint64 MemoryInUse() {
#ifdef KINLUME_ASAN
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
#endif
}

QtMessageHandler standardHandler = nullptr;

// Every form shown on the offscreen platform notes that it cannot pass on
// size hints; a thousand rounds of that would hide anything that matters.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints"))) standardHandler(type, context, text);
}

}  // namespace

class CycleTest : public QObject {
    Q_OBJECT
private:
    // One round of one reading; every step is checked so that a round that goes
    // wrong stops the test where it happened.
    static void Round(Fixture& f, const KnownReading& reading, int round) {
        QWidget* input = f.Open(reading.chooser, reading.input);
        QVERIFY(input && input->isVisible());
        for (const QString& name : reading.nameBoxes) QTest::keyClicks(Find<QLineEdit>(input, name), "ann");
        for (QComboBox* list : input->findChildren<QComboBox*>())
            if (list->objectName().endsWith(QLatin1String("Month"))) list->setCurrentIndex(round % 12);
        Click(input, reading.runButton);
        Settle();
        QPointer<QWidget> result = f.Form(reading.result);
        QVERIFY(result && result->isVisible());
        Click(result, "cmdBack");
        Settle();
        QVERIFY(!result);
        QVERIFY(input->isVisible());
        Click(input, reading.runButton);
        Settle();
        result = f.Form(reading.result);
        QVERIFY(result && result->isVisible());
        Click(result, "cmdExit");
        Settle();
        QVERIFY(!result);
        QVERIFY(VisibleReadingForms(f.window).isEmpty());
        QVERIFY(Find<QWidget>(&f.window, "picMain")->isVisible());
    }

private slots:
    void initTestCase() {
        standardHandler = qInstallMessageHandler(QuietHandler);
        // Qt's pixmap cache keeps drawn pixmaps, and for a while the names of
        // those it has dropped, up to its own limit; every new child window
        // draws its icons anew. With the cache off, what stays in memory is
        // what the program holds.
        QPixmapCache::setCacheLimit(0);
    }

    void thousandRoundsHoldNoMemory() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        qint64 afterWarmUp = 0;
        qsizetype objectsAfterWarmUp = 0;
        qsizetype windowsAfterWarmUp = 0;
        for (int round = 0; round < kRounds; ++round) {
            Round(f, KnownReadings().at(round % 3), round);
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("round %1 went wrong").arg(round)));
            if (round + 1 == kWarmUpRounds) {
                afterWarmUp = MemoryInUse();
                objectsAfterWarmUp = f.window.findChildren<QObject*>().size();
                windowsAfterWarmUp = QApplication::topLevelWidgets().size();
            }
        }
        // Nothing is left behind in the window or beside it...
        QCOMPARE(f.window.findChildren<QObject*>().size(), objectsAfterWarmUp);
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsAfterWarmUp);
        QVERIFY(f.messages.shown.isEmpty());
        // ...nor in memory.
        const qint64 atEnd = MemoryInUse();
        QVERIFY(afterWarmUp > 0 && atEnd > 0);
        qInfo("memory in use after %d rounds: %lld KiB, after %d rounds: %lld KiB", kWarmUpRounds,
              afterWarmUp / 1024, kRounds, atEnd / 1024);
        QVERIFY2(atEnd - afterWarmUp <= 2 * 1024 * 1024,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg((atEnd - afterWarmUp) / 1024)));
    }
};

QTEST_MAIN(CycleTest)
#include "cycle_test.moc"
