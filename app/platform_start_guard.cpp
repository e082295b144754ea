/*
 * Catches Qt's messages while the application object is made. The constructor installs a handler
 * that holds each non-fatal message under a mutex. The destructor restores the previous handler
 * and replays what was held. A fatal failure to start any platform plugin becomes one line on
 * stderr and an immediate exit. Any other fatal message is handed on whole, after what was held.
 */
#include "app/platform_start_guard.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/command_line.h"

namespace kinlume {

namespace {

// Qt's message handler takes no context of ours; only one guard is ever
// active, around the making of the application object.
PlatformStartGuard* activeGuard = nullptr;

// Exit status when no display platform could be started.
constexpr int kNoDisplay = 1;

// An empty value is described the same way as an unset one, for example "DISPLAY is not set".
QString Described(const char* variable) {
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty()) return QStringLiteral("%1 is not set").arg(QLatin1String(variable));
    return QStringLiteral("%1 is '%2'").arg(QLatin1String(variable), QString::fromLocal8Bit(value));
}

// The platform the user chose, and how, if any: -platform wins over
// QT_QPA_PLATFORM.
QString ChosenPlatform(const QStringList& arguments) {
    // Starts past the program name. Only the first `-platform` or `--platform` counts, with its
    // value in the next argument; if that argument is missing, the value is empty.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return QStringLiteral("-platform %1").arg(arguments.value(i + 1));
    }
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return Described("QT_QPA_PLATFORM");
    return {};
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(int argc, char* argv[]) {
    // The command line is copied as it stands when the guard is made.
    for (int i = 0; i < argc; ++i) arguments_.append(QString::fromLocal8Bit(argv[i]));
    // Set before the handler is installed, so Handle always finds a guard.
    activeGuard = this;
    previous_ = qInstallMessageHandler(&PlatformStartGuard::Handle);
}

PlatformStartGuard::~PlatformStartGuard() {
    // Restored first, so the replayed messages go to the previous handler rather than back into
    // `held_`.
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(mutex_);
        held = std::exchange(held_, {});
        activeGuard = nullptr;
    }
    PassOn(held);
}

void PlatformStartGuard::PassOn(const std::vector<HeldMessage>& held) {
    for (const HeldMessage& message : held) {
        // Only the category survives; file, line and function come through empty.
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

QString PlatformStartGuard::FailureLine(const QStringList& arguments, const QString& qtMessages) {
    const QString name = QFileInfo(arguments.value(0, QStringLiteral("kinlume"))).fileName();
    const QString chosen = ChosenPlatform(arguments);
    // Takes the plugin list from the end of the messages, without its final full stop: "…are:
    // wayland, xcb." gives "wayland, xcb".
    const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    const QRegularExpressionMatch plugins = available.match(qtMessages);
    // The narrower line is used only when a platform was named and Qt found no plugin for it;
    // otherwise the line reports both display variables.
    if (qtMessages.contains(QLatin1String("Could not find the Qt platform plugin")) && !chosen.isEmpty()) {
        return QStringLiteral("%1: Kinlume cannot start on the platform asked for (%2); Qt has %3.\n")
            .arg(name, chosen, plugins.hasMatch() ? plugins.captured(1) : QStringLiteral("others"));
    }
    QString found = Described("DISPLAY") + QStringLiteral(", ") + Described("WAYLAND_DISPLAY");
    if (!chosen.isEmpty()) found += QStringLiteral(", ") + chosen;
    return QStringLiteral("%1: Kinlume needs a graphical session and could not open one (%2).\n").arg(name, found);
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    PlatformStartGuard* guard = activeGuard;
    const std::lock_guard lock(guard->mutex_);
    if (type != QtFatalMsg) {
        // The category is copied because the context's pointer need not outlive this call.
        guard->held_.push_back({type, QByteArray(context.category), text});
        return;
    }
    if (!text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        // Some other fatal fault: Qt's own account of it, whole; Qt then aborts.
        qInstallMessageHandler(guard->previous_);
        PassOn(std::exchange(guard->held_, {}));
        qt_message_output(type, context, text);
        return;
    }
    // Qt would abort next; the program has nothing yet that needs ending.
    QString line;
    int status = kNoDisplay;
    // An unknown option takes precedence over the display failure: its line is printed and the
    // status is kUsageError.
    const std::optional<QString> unknown = FirstUnknownArgument(guard->arguments_);
    if (unknown) {
        line = UsageErrorLine(guard->arguments_.value(0), *unknown);
        status = kUsageError;
    } else {
        QString said;
        for (const HeldMessage& message : guard->held_) said += message.text + QLatin1Char('\n');
        // Held messages and the fatal one are joined, so FailureLine can search everything Qt
        // said.
        line = FailureLine(guard->arguments_, said + text);
    }
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // `_Exit` skips atexit handlers and need not flush streams, hence the explicit flush first.
    std::_Exit(status);
}

}  // namespace kinlume
