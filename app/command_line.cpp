/*
 * Handles the command line in three stages around the application object. AnswerOnTerminal parses
 * the raw argv with a parser that knows only help and version: it prints the version at once, and
 * for help it builds a short-lived QCoreApplication so the help text can name the program. Once
 * QApplication has taken out its own options, RejectLeftoverArguments parses what is left and
 * prints one usage line for the first unknown option, parser error or stray argument.
 * FirstUnknownArgument makes the same judgement by hand against kQtOptions for when Qt could not
 * start.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace kinlume {

namespace {

// Each call builds its own Options, so no parser state carries over between the stages.
struct Options {
    Options() {
        // Single-dash words are whole option names, as Qt's own options
        // are: "-style" is not -s -t -y -l -e.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "Sun-sign compatibility readings for friends, siblings and parents.\n"
            "Qt's usual options, such as -platform and -style, are accepted as well."));
        parser.addOption(help);
        parser.addOption(version);
    }
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and ends.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the program's version and ends.")};
    QCommandLineParser parser;
};

// A value-taking option written without "=value" takes the next argument as its value.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

// The options every Qt program on X11 or Wayland understands, as Qt's
// documentation lists them; each may also be written with two dashes, and
// those with a value also as -name=value.
constexpr std::array<QtOption, 22> kQtOptions{{
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},    {"qwindowtitle", true},  {"session", true},
    {"display", true},     {"geometry", true},           {"title", true},         {"icon", true},
    {"name", true},        {"style", true},              {"stylesheet", true},    {"qmljsdebugger", true},
    {"dialogs", true},     {"fontengine", true},         {"reverse", false},      {"widgetcount", false},
    {"nograb", false},     {"dograb", false},
}};

// The text is converted to the local 8-bit encoding and flushed, so it is out before the program
// returns its exit status.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The argument as the user typed it for an option the parser names without
// its dashes.
QString TypedOption(const QStringList& arguments, const QString& name) {
    // The program name at index 0 is skipped. For example, with "--bogus=1" and name "bogus", the
    // dashes and "=1" are stripped for the match, and "--bogus" is returned.
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && bare.section(QLatin1Char('='), 0, 0) == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    // When no typed argument matches, one dash is put in front of the name.
    return QLatin1Char('-') + name;
}

}  // namespace

std::optional<int> AnswerOnTerminal(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    // Qt's own options are unknown here; they are judged after QApplication.
    options.parser.parse(arguments);
    // Version is tested before help, so "-h -v" prints the version.
    if (options.parser.isSet(options.version)) {
        Print(stdout, QStringLiteral("Kinlume " KINLUME_VERSION "\n"));
        return 0;
    }
    if (!options.parser.isSet(options.help)) return std::nullopt;
    // The help text names the program from the application's arguments.
    QByteArray name = QFileInfo(arguments.value(0, QStringLiteral("kinlume"))).fileName().toLocal8Bit();
    int nameCount = 1;
    char* nameArgv[] = {name.data(), nullptr};
    // QCoreApplication keeps references to the count and the argument array, so `name`,
    // `nameCount` and `nameArgv` must outlive `app`, which lives only until the help has been
    // printed.
    const QCoreApplication app(nameCount, nameArgv);
    Print(stdout, options.parser.helpText());
    return 0;
}

QString UsageErrorLine(const QString& programPath, const QString& problem) {
    // For example, "/usr/bin/kinlume" with "unknown option '--foo'" gives "kinlume: unknown option
    // '--foo'; 'kinlume --help' lists the options." An empty path falls back to "kinlume".
    const QString name = QFileInfo(programPath.isEmpty() ? QStringLiteral("kinlume") : programPath).fileName();
    return QStringLiteral("%1: %2; '%1 --help' lists the options.\n").arg(name, problem);
}

std::optional<int> RejectLeftoverArguments(const QStringList& arguments) {
    Options options;
    QString problem;
    // Unknown options come first and are shown as the user typed them; other parser errors come
    // next, and stray positional arguments last.
    if (!options.parser.parse(arguments) && !options.parser.unknownOptionNames().isEmpty())
        problem = QStringLiteral("unknown option '%1'")
                      .arg(TypedOption(arguments, options.parser.unknownOptionNames().constFirst()));
    else if (!options.parser.errorText().isEmpty())
        problem = options.parser.errorText();
    else if (!options.parser.positionalArguments().isEmpty())
        problem = QStringLiteral("unexpected argument '%1'").arg(options.parser.positionalArguments().constFirst());
    if (problem.isEmpty()) return std::nullopt;
    Print(stderr, UsageErrorLine(arguments.value(0), problem));
    // The line goes to stderr and the status is 2, as for most Unix tools.
    return kUsageError;
}

std::optional<QString> FirstUnknownArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Plain words and a lone "-" are positional arguments, which this program never takes.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return QStringLiteral("unexpected argument '%1'").arg(argument);
        // One or two leading dashes are removed, so "---x" leaves "-x" and counts as unknown.
        QString bare = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool valueAttached = bare.contains(QLatin1Char('='));
        bare = bare.section(QLatin1Char('='), 0, 0);
        // Kinlume's own help and version names are always accepted.
        if (bare == QLatin1String("h") || bare == QLatin1String("?") || bare == QLatin1String("help") ||
            bare == QLatin1String("v") || bare == QLatin1String("version"))
            continue;
        // The name is made Latin-1 so it can be compared with the string_view names in kQtOptions.
        const QByteArray name = bare.toLatin1();
        const auto known = std::find_if(kQtOptions.begin(), kQtOptions.end(), [&](const QtOption& option) {
            return option.name == std::string_view(name.constData(), static_cast<std::size_t>(name.size()));
        });
        if (known == kQtOptions.end()) return QStringLiteral("unknown option '%1'").arg(argument.section('=', 0, 0));
        // For example, in "-style Fusion" the value "Fusion" is skipped; a value-taking option at
        // the end simply ends the loop.
        if (known->takesValue && !valueAttached) ++i;
    }
    return std::nullopt;
}

}  // namespace kinlume
