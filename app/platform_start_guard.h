#pragma once

#include <QStringList>
#include <QtGlobal>
#include <mutex>
#include <vector>

namespace kinlume {

// Qt ends a program whose display cannot be opened with an abort, a core
// dump and a screenful of advice about reinstalling. While the application
// object is being made this guard holds Qt's messages back. If Qt gives up,
// the user gets one line instead: that Kinlume needs a graphical session and
// what it found in DISPLAY, WAYLAND_DISPLAY and the platform asked for; the
// program then ends with status 1 (2 when the command line holds an option
// nobody knows, which is then what the line names). If Qt starts, the held
// messages are passed on unchanged.
class PlatformStartGuard {
public:
    PlatformStartGuard(int argc, char* argv[]);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // The line for a display platform that could not be started, from what
    // Qt said while it tried.
    static QString FailureLine(const QStringList& arguments, const QString& qtMessages);

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static void PassOn(const std::vector<HeldMessage>& held);

    QStringList arguments_;
    QtMessageHandler previous_ = nullptr;
    // Qt may speak from a thread of its own while it starts.
    std::mutex mutex_;
    std::vector<HeldMessage> held_;
};

}  // namespace kinlume
