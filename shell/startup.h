#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

class QLockFile;

namespace kinlume {

class Clock;
class MessageBoxes;

// The reminder's stored texts are kept scrambled: the text reversed, with
// every character code raised by 85 (lowered again to read it back).
QString ScrambleText(const QString& text);
QString UnscrambleText(const QString& text);

// Today's date as stored: the user's short date format with the year written
// in full, so that it reads back to the same day. In the few locales whose
// own digits do not read back, the same pattern with plain digits is used.
QString DateToStoredText(const QDate& date, const QLocale& locale);
// Reads a stored date back; nothing when the text is not a date.
std::optional<QDate> StoredTextToDate(const QString& text, const QLocale& locale);

// Text values addressed by application name, section and key; a missing key
// reads as the empty text. Failures to write are not reported.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString Read(const QString& application, const QString& section, const QString& key) const = 0;
    virtual void Write(const QString& application, const QString& section, const QString& key,
                       const QString& value) = 0;
};

// One INI file per application: <folder>/<application>/<application>.ini.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(QString folder) : folder_(std::move(folder)) {}
    QString FilePath(const QString& application) const;
    QString Read(const QString& application, const QString& section, const QString& key) const override;
    void Write(const QString& application, const QString& section, const QString& key, const QString& value) override;

private:
    QString folder_;
};

// The lock that keeps a second copy from running, in the user's runtime
// folder and named after the executable.
QString InstanceLockPath(const QString& runtimeFolder, const QString& executableName);

// True when this copy may go on. When another copy holds the lock the user
// is told so and false comes back. A lock that cannot be made at all (no
// runtime folder, no permission) lets the program start.
bool CheckSingleInstance(QLockFile& lock, MessageBoxes& messages);

struct ReminderServices {
    SettingsStore& settings;
    const Clock& clock;
    MessageBoxes& messages;
    QString application;
    QLocale locale;
};

inline constexpr int kReminderWindowDays = 14;

// At most once a fortnight, asks whether to look for an update and opens the
// download page on Yes. Never stops start-up.
void ShowUpdateReminder(const ReminderServices& services);

}  // namespace kinlume
