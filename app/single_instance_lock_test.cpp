/*
 * Checks that a second lock on the same path is refused with one message, that unlocking frees it,
 * and that an unusable path lets the program start.
 */
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/single_instance_lock.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

class SingleInstanceLockTest : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsTurnedAway();
};

void SingleInstanceLockTest::secondCopyIsTurnedAway() {
    QTemporaryDir folder;
    const QString path = InstanceLockPath(folder.path(), "kinlume");
    QCOMPARE(path, folder.path() + "/kinlume.lock");
    ScriptedMessageBoxes messages;
    QLockFile first(path);
    QVERIFY(CheckSingleInstance(first, messages));
    QLockFile second(path);
    // The first lock is still held, so this copy is turned away and the user told.
    QVERIFY(!CheckSingleInstance(second, messages));
    QCOMPARE(messages.shown, QStringList{"Application is already running"});
    first.unlock();
    QLockFile third(path);
    QVERIFY(CheckSingleInstance(third, messages));
    // Without a usable runtime folder the program still starts, silently.
    QLockFile nowhere(InstanceLockPath(QString(), "kinlume"));
    // Neither an empty path nor a path in a missing folder fails as LockFailedError, so both
    // copies start.
    QVERIFY(CheckSingleInstance(nowhere, messages));
    QLockFile missing(folder.path() + "/no/such/folder/kinlume.lock");
    QVERIFY(CheckSingleInstance(missing, messages));
    // Only the turned-away second copy showed a message.
    QCOMPARE(messages.shown.size(), 1);
}

QTEST_MAIN(SingleInstanceLockTest)
#include "single_instance_lock_test.moc"
