// Faults in the program's surroundings that it must live with:
//   - no web browser and no xdg-open: every link does nothing visible and the
//     program carries on;
//   - a clipboard with no owner, or whose owner never answers: the clipboard
//     guard does not wait for it;
//   - no usable runtime folder: the real program still starts, silently;
//   - a settings file that cannot be read: the real program starts, says
//     nothing and leaves the file alone.
// The links and the clipboard need a real X server (this test runs under
// xvfb-run); the real program is started on the offscreen platform.
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/about_box.h"
#include "app/clock.h"
#include "app/ini_settings_store.h"
#include "app/update_reminder.h"
#include "formkit/clipboard_guard.h"
#include "formkit/profile_box.h"
#include "formkit/web_links.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

const QString kReminder = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");
constexpr uid_t kNobody = 65534;

QtMessageHandler standardHandler = nullptr;

// The offscreen platform's notes about window features it lacks, and Qt's
// note that it found no browser, are expected here.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    standardHandler(type, context, text);
}

QList<QWidget*> VisibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) windows.append(widget);
    return windows;
}

bool IsX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// True when every file under `path` now belongs to nobody (or when not root).
bool ChownTree(const QString& path) {
    if (geteuid() != 0) return true;
    bool done = chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) done &= lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody) == 0;
    return done;
}

// What a start of the real program showed.
struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString messages;
};

// Starts the real program in `home` with KINLUME_QUIT_AFTER_FIRST_PAINT, so
// that it quits as soon as its main window has been painted. `environment`
// changes the usual variables (an empty value unsets one). As root the
// program runs as nobody, for whom file permissions count.
Outcome StartProgram(const QString& home, const QMap<QString, QString>& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("TMPDIR", home + "/tmp");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("KINLUME_MESSAGE_LOG", home + "/messages.log");
    env.insert("KINLUME_QUIT_AFTER_FIRST_PAINT", "1");
    for (auto it = environment.begin(); it != environment.end(); ++it) {
        if (it.value().isEmpty())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }

    QProcess process;
    QString program = QStringLiteral(KINLUME_EXECUTABLE);
    if (geteuid() == 0) {
        // Nobody may not reach the build folder or the leak suppressions, so
        // both are copied into the home, which nobody owns.
        const QString copy = home + "/kinlume";
        QFile::remove(copy);
        if (!QFile::copy(program, copy)) return {};
        program = copy;
        const QString lsan = env.value("LSAN_OPTIONS");
        const auto at = lsan.indexOf("suppressions=");
        if (at >= 0) {
            const QString path = lsan.mid(at + 13).section(':', 0, 0);
            QFile::remove(home + "/lsan.supp");
            QFile::copy(path, home + "/lsan.supp");
            env.insert("LSAN_OPTIONS", QString(lsan).replace(path, home + "/lsan.supp"));
        }
        if (!ChownTree(home)) return {};
        process.setChildProcessModifier([] {
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(99);
        });
    }
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.start();
    Outcome outcome;
    outcome.finished = process.waitForFinished(60000);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished();
    }
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.output = QString::fromUtf8(process.readAllStandardOutput());
    if (!outcome.output.contains("first-paint"))
        outcome.output += QString::fromUtf8(process.readAllStandardError());
    QFile log(home + "/messages.log");
    if (log.open(QIODevice::ReadOnly)) outcome.messages = QString::fromUtf8(log.readAll());
    return outcome;
}

// A home for one start: runtime folder (0700), configuration and temporary
// folders. The temporary folder around it is opened for passing through, so
// that nobody can reach the home.
QString MakeHome(const QTemporaryDir& dir) {
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup |
                                          QFile::ExeOther);
    const QString home = dir.path() + "/home";
    QDir().mkpath(home + "/runtime");
    QDir().mkpath(home + "/config");
    QDir().mkpath(home + "/tmp");
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return home;
}

// Runs a step and fails when it takes longer than a person would wait for a
// click to do nothing: it must not block on a missing browser or a silent
// clipboard owner.
#define QVERIFY_RETURNS_PROMPTLY(...)                                                     \
    do {                                                                                  \
        QElapsedTimer timer_;                                                             \
        timer_.start();                                                                   \
        __VA_ARGS__;                                                                      \
        QVERIFY2(timer_.elapsed() < 2000, qPrintable(QStringLiteral("%1 took %2 ms")      \
                                                         .arg(QLatin1String(#__VA_ARGS__)) \
                                                         .arg(timer_.elapsed())));        \
    } while (false)

}  // namespace

class FaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { standardHandler = qInstallMessageHandler(QuietHandler); }

    void linksWithoutBrowser();
    void clipboardWithoutOwner();
    void clipboardOwnerThatNeverAnswers();
    void unusableRuntimeFolder_data();
    void unusableRuntimeFolder();
    void unreadableSettingsFile_data();
    void unreadableSettingsFile();
};

void FaultsTest::linksWithoutBrowser() {
    if (!IsX11()) QSKIP("the desktop's way of opening pages is only there on a real display");
    // Nothing on the search path, no browser named, no desktop to ask.
    const QByteArray path = qgetenv("PATH");
    for (const char* name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    qputenv("PATH", "");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    for (const auto goTo : {GoToOnlineHelp, GoToHomePage, GoToUpdatePage, GoToDonationInfo, GoToCoBrandInfo,
                            GoToFullBrandInfo})
        QVERIFY_RETURNS_PROMPTLY(goTo());

    // Every link on the real windows, with no one standing in for the browser.
    ScriptedMessageBoxes messages;
    ReadingsState state;
    MainWindow window(state, messages);
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* link : {"Picture6", "lblTarnwickBanner", "lblFullBrand"})
        QVERIFY_RETURNS_PROMPTLY(ClickLabel(&window, link));
    for (const char* entry : {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate"})
        QVERIFY_RETURNS_PROMPTLY(Trigger(&window, entry));
    Click(&window, "cmdSelectOption_0");
    Settle();
    QWidget* input = Find<QWidget>(&window, "frmFriendshipCompatibilityTestMain");
    QVERIFY(input && input->isVisible());
    QVERIFY_RETURNS_PROMPTLY(ClickLabel(input, "Label61"));
    QVERIFY_RETURNS_PROMPTLY(ClickLabel(input, "lblFullBrand"));
    for (const char* entry : {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate"})
        QVERIFY_RETURNS_PROMPTLY(Trigger(input, entry));
    Trigger(input, "mnuAbout");
    auto* about = window.findChild<AboutBox*>();
    QVERIFY(about && about->isVisible());
    QVERIFY_RETURNS_PROMPTLY(ClickLabel(about, "lblHomePage"));
    QVERIFY_RETURNS_PROMPTLY(ClickLabel(about, "lblCoBrand"));
    Click(about, "cmdOK");
    Settle();

    // The reminder's Yes leads nowhere either.
    QTemporaryDir folder;
    IniSettingsStore settings(folder.path());
    settings.Write("kinlume", "Settings", ScrambleText("Duration"), ScrambleText("2001-01-01"));
    const SystemClock clock;
    ScriptedMessageBoxes reminder;
    QVERIFY_RETURNS_PROMPTLY(ShowUpdateReminder({settings, clock, reminder, "kinlume", QLocale()}));
    QCOMPARE(reminder.shown, QStringList{kReminder});

    // Nothing was said, no window appeared, and the program goes on as before.
    Settle();
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(VisibleWindows(), QList<QWidget*>{&window});
    QVERIFY(input->isVisible());
    Find<QLineEdit>(input, "txtName")->setText("ANN");
    Find<QLineEdit>(input, "txtFriendName")->setText("BOB");
    Click(input, "cmdCompatibilityWithFriend");
    Settle();
    QWidget* result = Find<QWidget>(&window, "frmFriendshipCompatibilityTestDisplay");
    QVERIFY(result && result->isVisible());
    QCOMPARE(VisibleReadingForms(window), QStringList{"frmFriendshipCompatibilityTestDisplay"});
}

void FaultsTest::clipboardWithoutOwner() {
    QClipboard* clipboard = QApplication::clipboard();
    ClipboardGuard guard;
    const auto shown = ShowProfileBox("txtYourProfile", guard, "A profile paragraph.");
    ProfileBox& box = *shown;
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
    Settle();
    if (IsX11()) QVERIFY(!clipboard->ownsClipboard());
    // Pointer, clicks and new text with nobody holding the clipboard.
    QVERIFY_RETURNS_PROMPTLY({
        for (int i = 0; i < 200; ++i) MovePointer(box.viewport(), QPointF(5 + i % 50, 5));
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        box.SetProfile("Another paragraph.");
        Settle();
    });
    QVERIFY(clipboard->text().isEmpty());
    // Copying still works, and the guard still clears what was copied.
    box.selectAll();
    box.copy();
    QTRY_COMPARE(clipboard->text(), QStringLiteral("Another paragraph."));
    MovePointer(box.viewport(), QPointF(6, 6));
    QTRY_VERIFY(clipboard->text().isEmpty());
}

void FaultsTest::clipboardOwnerThatNeverAnswers() {
    if (!IsX11()) QSKIP("another program can only own the clipboard on a real display");
    ClipboardGuard guard;
    const auto shown = ShowProfileBox("txtYourProfile", guard, "A profile paragraph.");
    ProfileBox& box = *shown;
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Another program takes the clipboard and then stops answering: it is
    // stopped, so any request for the clipboard's data would wait for it.
    QProcess holder;
    holder.setProgram(QCoreApplication::applicationFilePath());
    holder.setArguments({"--hold-clipboard"});
    holder.start();
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));
    QVERIFY(::kill(static_cast<pid_t>(holder.processId()), SIGSTOP) == 0);
    const auto endHolder = qScopeGuard([&] {
        ::kill(static_cast<pid_t>(holder.processId()), SIGCONT);
        holder.kill();
        holder.waitForFinished();
    });

    // The news that another program took the clipboard arrives and is
    // handled without asking that program for anything.
    QVERIFY_RETURNS_PROMPTLY(QTest::qWait(500));
    QVERIFY(!QApplication::clipboard()->ownsClipboard());
    QVERIFY_RETURNS_PROMPTLY({
        for (int i = 0; i < 200; ++i) MovePointer(box.viewport(), QPointF(5 + i % 50, 5));
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        box.SetProfile("Another paragraph.");
        Settle();
    });
    // Copying from the box takes the clipboard back, and the guard clears it.
    QVERIFY_RETURNS_PROMPTLY({
        box.selectAll();
        box.copy();
        Settle();
    });
    QVERIFY(QApplication::clipboard()->ownsClipboard());
    QVERIFY_RETURNS_PROMPTLY({
        MovePointer(box.viewport(), QPointF(6, 6));
        Settle();
    });
    QVERIFY(QApplication::clipboard()->text().isEmpty());
}

void FaultsTest::unusableRuntimeFolder_data() {
    // Each row: XDG_RUNTIME_DIR and TMPDIR, relative to the home; "-" unsets,
    // and "file" is a plain file where a folder should be.
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("temporary");
    QTest::newRow("runtime folder missing") << "missing" << "tmp";
    QTest::newRow("runtime folder missing, no temporary folder either") << "missing" << "missing-tmp";
    QTest::newRow("no runtime folder named, no temporary folder") << "-" << "missing-tmp";
    QTest::newRow("runtime folder is a file") << "file" << "tmp";
}

void FaultsTest::unusableRuntimeFolder() {
    QFETCH(QString, runtime);
    QFETCH(QString, temporary);
    QTemporaryDir dir;
    const QString home = MakeHome(dir);
    QFile file(home + "/file");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(ChownTree(home));
    const Outcome outcome = StartProgram(home, {{"XDG_RUNTIME_DIR", runtime == "-" ? "" : home + "/" + runtime},
                                                {"TMPDIR", home + "/" + temporary}});
    QVERIFY2(outcome.finished && outcome.exitCode == 0, qPrintable(outcome.output));
    QVERIFY2(outcome.output.contains("first-paint"), qPrintable(outcome.output));
    QCOMPARE(outcome.messages, QString());
}

void FaultsTest::unreadableSettingsFile_data() {
    // A date stored long ago, which brings up the reminder when it can be read.
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("folderInstead");
    QTest::newRow("readable (for comparison)") << true << false;
    QTest::newRow("permissions 000") << false << false;
    QTest::newRow("a folder where the file should be") << false << true;
}

void FaultsTest::unreadableSettingsFile() {
    QFETCH(bool, readable);
    QFETCH(bool, folderInstead);
    QTemporaryDir dir;
    const QString home = MakeHome(dir);
    const IniSettingsStore store(home + "/config");
    const QString ini = store.FilePath("kinlume");
    QByteArray content;
    if (folderInstead) {
        QVERIFY(QDir().mkpath(ini));
    } else {
        IniSettingsStore(home + "/config").Write("kinlume", "Settings", ScrambleText("Duration"),
                                                 ScrambleText("2001-01-01"));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        content = file.readAll();
        QVERIFY(!content.isEmpty());
    }
    QVERIFY(ChownTree(home));
    if (!readable && !folderInstead) QVERIFY(::chmod(QFile::encodeName(ini).constData(), 0) == 0);

    const Outcome outcome = StartProgram(home, {});
    QVERIFY2(outcome.finished && outcome.exitCode == 0, qPrintable(outcome.output));
    QVERIFY2(outcome.output.contains("first-paint"), qPrintable(outcome.output));
    QCOMPARE(outcome.messages, readable ? kReminder + "\n" : QString());
    if (!readable && !folderInstead) {
        // Left exactly as it was.
        QVERIFY(::chmod(QFile::encodeName(ini).constData(), S_IRUSR | S_IWUSR) == 0);
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
    if (folderInstead) QVERIFY(QFileInfo(ini).isDir());
}

// With --hold-clipboard the test stands in for another program: it takes the
// clipboard, says "ready" and waits to be stopped and ended.
int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "--hold-clipboard") == 0) {
        QGuiApplication app(argc, argv);
        QGuiApplication::clipboard()->setText(QStringLiteral("held by another program"));
        std::printf("ready\n");
        std::fflush(stdout);
        return QGuiApplication::exec();
    }
    QApplication app(argc, argv);
    FaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "faults_test.moc"
