#pragma once

#include <QStringList>
#include <optional>

namespace kinlume {

// The program's command line. -h/--help and -v/--version are answered on the
// terminal before any window system is contacted, so they work over ssh and
// in scripts. Qt's own options (-platform, -style, -display, ...) are taken
// out by QApplication; whatever is left after that is a mistake.

// Exit status for a command line that was not understood, as most Unix tools.
inline constexpr int kUsageError = 2;

// Call before the application object exists. Returns the exit status when
// the command line was a question that has now been answered.
std::optional<int> AnswerOnTerminal(int argc, char* argv[]);

// Call with QCoreApplication::arguments() once QApplication has taken its own
// options. Returns the exit status after telling the user what was not
// understood; nothing when the program may go on.
std::optional<int> RejectLeftoverArguments(const QStringList& arguments);

// The first argument that neither Kinlume nor Qt's documented options know,
// judged without Qt's help: for when Qt could not start and so never took
// its own options out. Nothing when every argument is known.
std::optional<QString> FirstUnknownArgument(const QStringList& arguments);

// The one line that refuses a misunderstood argument, pointing to --help.
QString UsageErrorLine(const QString& programPath, const QString& problem);

}  // namespace kinlume
