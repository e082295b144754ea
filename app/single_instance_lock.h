#pragma once

#include <QString>

class QLockFile;

namespace kinlume {

class MessageBoxes;

// The lock that keeps a second copy from running, in the user's runtime
// folder and named after the executable.
QString InstanceLockPath(const QString& runtimeFolder, const QString& executableName);

// True when this copy may go on. When another copy holds the lock the user
// is told so and false comes back. A lock that cannot be made at all (no
// runtime folder, no permission) lets the program start.
bool CheckSingleInstance(QLockFile& lock, MessageBoxes& messages);

}  // namespace kinlume
