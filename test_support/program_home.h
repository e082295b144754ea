#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace kinlume::testing {

// A home of its own for starts of the real program: a private runtime folder
// (for its single-instance lock), a configuration folder (for the reminder's
// date) and a log that stands in for its message boxes, so that tests never
// meet the user's own copy or each other.
class ProgramHome {
public:
    ProgramHome() { Clear(); }
    // Empties the home and makes its runtime folder anew, readable by its
    // owner only, as a desktop session's is.
    void Clear();
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    // The system's environment with the program pointed at this home.
    QProcessEnvironment Environment() const;
    // What the program said in message boxes, one line each.
    QString Messages() const;

private:
    QTemporaryDir dir_;
};

}  // namespace kinlume::testing
