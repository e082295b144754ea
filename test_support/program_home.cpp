/*
 * Manages a throwaway folder for starts of the program. Clear resets the folder, Environment
 * points a child process at it, and Messages reads back what that process logged there.
 */
#include "test_support/program_home.h"

#include <QDir>
#include <QFile>

namespace kinlume::testing {

void ProgramHome::Clear() {
    // removeRecursively also deletes the temporary folder itself. The mkpath call below creates it
    // again as the parent of the runtime folder.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(FilePath(QStringLiteral("runtime")));
    QFile::setPermissions(FilePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment ProgramHome::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FilePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FilePath(QStringLiteral("config")));
    env.insert(QStringLiteral("KINLUME_MESSAGE_LOG"), FilePath(QStringLiteral("messages.log")));
    return env;
}

QString ProgramHome::Messages() const {
    QFile log(FilePath(QStringLiteral("messages.log")));
    // Gives an empty string when the program never wrote its log.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

}  // namespace kinlume::testing
