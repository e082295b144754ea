#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <memory>
#include <optional>

#include "app/background_settings_store.h"
#include "app/clock.h"
#include "app/command_line.h"
#include "app/desktop_colour_scheme.h"
#include "app/first_frame_record.h"
#include "app/first_paint_probe.h"
#include "app/ini_settings_store.h"
#include "app/logged_message_boxes.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/platform_start_guard.h"
#include "app/program_style.h"
#include "app/qt_message_boxes.h"
#include "app/single_instance_lock.h"
#include "app/text_input_leave_filter.h"
#include "app/update_reminder.h"
#include "formkit/look.h"
#include "readings/readings_state.h"

namespace {

std::unique_ptr<kinlume::MessageBoxes> CreateMessageBoxes() {
    const QString log = qEnvironmentVariable("KINLUME_MESSAGE_LOG");
    if (!log.isEmpty()) return std::make_unique<kinlume::LoggedMessageBoxes>(log);
    return std::make_unique<kinlume::QtMessageBoxes>();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto status = kinlume::AnswerOnTerminal(argc, argv)) return *status;
    kinlume::FilterTextInputLeaveWarnings();
    std::optional<kinlume::PlatformStartGuard> startGuard(std::in_place, argc, argv);
    QApplication app(argc, argv);
    startGuard.reset();
    if (const auto status = kinlume::RejectLeftoverArguments(QCoreApplication::arguments())) return *status;
    QApplication::setStyle(kinlume::CreateProgramStyle());
    QApplication::setApplicationName(QStringLiteral("kinlume"));
    QApplication::setApplicationVersion(QStringLiteral(KINLUME_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kinlume.Kinlume"));
    QApplication::setFont(kinlume::ProgramFont(9));
    kinlume::FollowDesktopColourScheme();

    const auto messages = CreateMessageBoxes();
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    QLockFile instanceLock(kinlume::InstanceLockPath(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), executable));
    if (!kinlume::CheckSingleInstance(instanceLock, *messages)) return 0;

    kinlume::IniSettingsStore settingsFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    kinlume::BackgroundSettingsStore settings(settingsFile);
    const kinlume::SystemClock clock;
    kinlume::ShowUpdateReminder({settings, clock, *messages, executable, QLocale()});

    kinlume::ReadingsState state;
    kinlume::MainWindow window(state, *messages);
    // Restored from maximized, the window fills the work area on X11. On
    // Wayland the program cannot see the desktop's panels (the available
    // geometry is the whole screen) nor place its window: it keeps its own
    // size, and is shown before it is maximized. GNOME's mutter places a
    // window that asks to be maximized before it is first shown as if it had
    // no size, at the middle of the screen, and restores it there, mostly off
    // the screen.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !wayland)
        window.setGeometry(screen->availableGeometry());
    kinlume::UseProgramIcon(&window);
    kinlume::FirstPaintProbe::InstallIfAsked(&window);
    kinlume::RecordFirstFrameIfAsked(&window);
    if (wayland) {
        window.show();
        QMetaObject::invokeMethod(&window, &QWidget::showMaximized, Qt::QueuedConnection);
    } else {
        window.showMaximized();
    }
    return QApplication::exec();
}
