#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace kinlume {

class Clock;
class MessageBoxes;
class SettingsStore;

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
