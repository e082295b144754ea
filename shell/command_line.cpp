#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace kinlume {

namespace {

// Exit status for a command line that was not understood, as most Unix tools.
constexpr int kUsageError = 2;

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

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<int> AnswerOnTerminal(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    // Qt's own options are unknown here; they are judged after QApplication.
    options.parser.parse(arguments);
    if (options.parser.isSet(options.version)) {
        Print(stdout, QStringLiteral("Kinlume " KINLUME_VERSION "\n"));
        return 0;
    }
    if (!options.parser.isSet(options.help)) return std::nullopt;
    // The help text names the program from the application's arguments.
    QByteArray name = QFileInfo(arguments.value(0, QStringLiteral("kinlume"))).fileName().toLocal8Bit();
    int nameCount = 1;
    char* nameArgv[] = {name.data(), nullptr};
    const QCoreApplication app(nameCount, nameArgv);
    Print(stdout, options.parser.helpText());
    return 0;
}

std::optional<int> RejectLeftoverArguments(const QStringList& arguments) {
    Options options;
    QString error;
    if (!options.parser.parse(arguments))
        error = options.parser.errorText();
    else if (!options.parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(options.parser.positionalArguments().constFirst());
    if (error.isEmpty()) return std::nullopt;
    const QString name = QFileInfo(arguments.value(0, QStringLiteral("kinlume"))).fileName();
    Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, error));
    return kUsageError;
}

}  // namespace kinlume
