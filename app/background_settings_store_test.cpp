/*
 * Tests BackgroundSettingsStore against HeldStore, whose writes announce themselves and then block
 * until the test releases them, so a test decides when a write ends and can see which thread ran
 * it. Further tests check that a read waits for earlier writes and that destroying the store waits
 * for the last one. The final test writes through a real IniSettingsStore in a temporary folder
 * and reads the value back from the file.
 */
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>
#include <thread>

#include "app/background_settings_store.h"
#include "app/ini_settings_store.h"

using namespace kinlume;

namespace {

// A store whose writes wait until the test lets them through, and which
// notes which thread each write ran on.
class HeldStore final : public SettingsStore {
public:
    QString Read(const QString&, const QString&, const QString& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? QString() : found->second;
    }
    void Write(const QString&, const QString&, const QString& key, const QString& value) override {
        // `started` is released before blocking on `release`, so the test knows the write has
        // begun while it is still held.
        started.release();
        release.acquire();
        values[key] = value;
        writer = QThread::currentThread();
    }
    QSemaphore started;
    QSemaphore release;
    std::map<QString, QString> values;
    QThread* writer = nullptr;
};

}  // namespace

class BackgroundSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void writeReturnsBeforeTheDiskHasIt();
    void readWaitsForTheWritesBeforeIt();
    void endingWaitsForTheLastWrite();
    void writesReachTheSettingsFile();
};

void BackgroundSettingsTest::writeReturnsBeforeTheDiskHasIt() {
    HeldStore held;
    {
        // The inner scope ends in the destructor, which waits for the held write; after the brace
        // the value must be there.
        BackgroundSettingsStore store(held);
        store.Write("kinlume", "Settings", "key", "today");
        // The write has begun on its own thread and waits there, while this
        // thread goes on.
        QVERIFY(held.started.tryAcquire(1, 5000));
        // Nothing is stored yet, which proves Write returned while the write was still blocked.
        QVERIFY(held.values.empty());
        held.release.release();
    }
    QCOMPARE(held.values.at("key"), QStringLiteral("today"));
    QVERIFY(held.writer && held.writer != QThread::currentThread());
}

void BackgroundSettingsTest::readWaitsForTheWritesBeforeIt() {
    HeldStore held;
    BackgroundSettingsStore store(held);
    // Two permits handed out in advance let both writes through without the test stepping in; the
    // second Write waits for the first, and Read waits for the second.
    held.release.release(2);
    store.Write("kinlume", "Settings", "key", "first");
    store.Write("kinlume", "Settings", "key", "second");
    QCOMPARE(store.Read("kinlume", "Settings", "key"), QStringLiteral("second"));
}

void BackgroundSettingsTest::endingWaitsForTheLastWrite() {
    HeldStore held;
    auto store = std::make_unique<BackgroundSettingsStore>(held);
    store->Write("kinlume", "Settings", "key", "today");
    QVERIFY(held.started.tryAcquire(1, 5000));
    // The write is let through a moment after the store has begun to go.
    std::thread releaser([&held] {
        QThread::msleep(50);
        held.release.release();
    });
    // reset() blocks in the destructor until the releaser lets the write through 50 ms later; a
    // destructor that did not wait would leave `values` empty.
    store.reset();
    releaser.join();
    QCOMPARE(held.values.at("key"), QStringLiteral("today"));
}

void BackgroundSettingsTest::writesReachTheSettingsFile() {
    QTemporaryDir folder;
    IniSettingsStore file(folder.path());
    {
        BackgroundSettingsStore store(file);
        store.Write("kinlume", "Settings", "key", "today");
    }
    // A fresh IniSettingsStore reads the file anew, so the value must have been written to disk.
    QCOMPARE(IniSettingsStore(folder.path()).Read("kinlume", "Settings", "key"), QStringLiteral("today"));
}

QTEST_GUILESS_MAIN(BackgroundSettingsTest)
#include "background_settings_store_test.moc"
