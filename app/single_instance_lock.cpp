#include "app/single_instance_lock.h"

#include <QLockFile>

#include "formkit/message_boxes.h"

namespace kinlume {

QString InstanceLockPath(const QString& runtimeFolder, const QString& executableName) {
    if (runtimeFolder.isEmpty()) return {};
    return runtimeFolder + QLatin1Char('/') + executableName + QStringLiteral(".lock");
}

bool CheckSingleInstance(QLockFile& lock, MessageBoxes& messages) {
    // A running copy holds the lock for as long as it runs; only a lock whose
    // owner has gone is taken over.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError) return true;
    messages.Inform(nullptr, QStringLiteral("Application is already running"));
    return false;
}

}  // namespace kinlume
