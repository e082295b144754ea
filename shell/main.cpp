/*
 * Starts the program. It answers help and version requests before any application object exists,
 * then builds the Qt application and rejects arguments that Qt left unused. It applies the style,
 * names and font, and lets only one copy run. It shows the update reminder, then builds and
 * maximises the main window over a fresh readings state before entering the event loop.
 */
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <memory>
#include <optional>

#include "readings/reading_forms.h"
#include "readings/readings_state.h"
#include "shell/background_settings.h"
#include "shell/command_line.h"
#include "shell/first_paint_probe.h"
#include "shell/look.h"
#include "shell/main_window.h"
#include "shell/pictures.h"
#include "shell/platform_services.h"
#include "shell/platform_start_guard.h"
#include "shell/program_style.h"
#include "shell/startup.h"

namespace {

// When KINLUME_MESSAGE_LOG names a file, messages go to that log through LoggedMessageBoxes
// instead of on-screen Qt dialogs.
std::unique_ptr<kinlume::MessageBoxes> CreateMessageBoxes() {
    const QString log = qEnvironmentVariable("KINLUME_MESSAGE_LOG");
    if (!log.isEmpty()) return std::make_unique<kinlume::LoggedMessageBoxes>(log);
    return std::make_unique<kinlume::QtMessageBoxes>();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before QApplication is built, so these requests end before any windowing platform
    // starts.
    if (const auto status = kinlume::AnswerOnTerminal(argc, argv)) return *status;
    // The guard lives only while QApplication is constructed; reset destroys it right after.
    std::optional<kinlume::PlatformStartGuard> startGuard(std::in_place, argc, argv);
    QApplication app(argc, argv);
    startGuard.reset();
    // Runs after QApplication so Qt's own options are judged first; anything else left over ends
    // the program with status 2.
    if (const auto status = kinlume::RejectLeftoverArguments(QCoreApplication::arguments())) return *status;
    QApplication::setStyle(kinlume::CreateProgramStyle());
    QApplication::setApplicationName(QStringLiteral("kinlume"));
    QApplication::setApplicationVersion(QStringLiteral(KINLUME_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kinlume.Kinlume"));
    QApplication::setFont(kinlume::ProgramFont(9));

    const auto messages = CreateMessageBoxes();
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    QLockFile instanceLock(kinlume::InstanceLockPath(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), executable));
    // A refused second copy ends here with status 0; the lock stays held until main returns.
    if (!kinlume::CheckSingleInstance(instanceLock, *messages)) return 0;

    kinlume::IniSettingsStore settingsFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    kinlume::BackgroundSettingsStore settings(settingsFile);
    const kinlume::SystemClock clock;
    kinlume::ShowUpdateReminder({settings, clock, *messages, executable, QLocale()});

    kinlume::ReadingsState state;
    kinlume::MainWindow window(state, *messages, kinlume::ReadingInputForms());
    // With no primary screen, this sizing step is skipped.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    kinlume::UseProgramIcon(&window);
    // Installed before the window is shown, so its first paint event is seen.
    kinlume::FirstPaintProbe::InstallIfAsked(&window);
    window.showMaximized();
    return QApplication::exec();
}
