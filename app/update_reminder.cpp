/*
 * Decides when to show the update reminder, keeping the day it last showed in the settings store
 * as scrambled text. The scramble reverses the text and shifts each code point. Dates are written
 * in the locale's short format with a four-digit year, and read back by trying the locale, the C
 * locale and then ISO in turn.
 */
#include "app/update_reminder.h"

#include <algorithm>

#include "app/clock.h"
#include "app/settings_store.h"
#include "formkit/message_boxes.h"
#include "formkit/web_links.h"

namespace kinlume {

namespace {

constexpr char32_t kScrambleShift = 85;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Valid code points stop at U+10FFFF and exclude the UTF-16 surrogate range.
bool IsUsableCodePoint(char32_t code) { return code <= kLastCodePoint && (code < 0xD800 || code > 0xDFFF); }

// Works on whole code points so that characters outside the Basic
// Multilingual Plane survive; a code that would leave the valid range is
// replaced, which makes the text unreadable rather than wrong.
QString ShiftReversed(const QString& text, bool raise) {
    QList<uint> codes = text.toUcs4();
    std::reverse(codes.begin(), codes.end());
    for (uint& code : codes) {
        const char32_t shifted = raise ? code + kScrambleShift : code - kScrambleShift;
        // Lowering a code below 85 would wrap around the unsigned type, so that case is checked
        // first; "1" (code 49), for example, unscrambles to U+FFFD.
        const bool valid = (raise || code >= kScrambleShift) && IsUsableCodePoint(shifted);
        code = valid ? shifted : 0xFFFD;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
}

// The short format with any two-digit year widened to four digits, leaving
// quoted literal text alone.
QString FullYearFormat(const QString& format) {
    QString widened;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        // Each quote flips the quoted state, so a doubled quote leaves it as it was.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || c != QLatin1Char('y')) {
            widened.append(c);
            ++i;
            continue;
        }
        // A run of any length becomes yyyy: "M/d/yy" turns into "M/d/yyyy".
        qsizetype run = 0;
        while (i + run < format.size() && format.at(i + run) == QLatin1Char('y')) ++run;
        widened.append(QStringLiteral("yyyy"));
        i += run;
    }
    return widened;
}

const QString kIsoFormat = QStringLiteral("yyyy-MM-dd");

const QString kSection = QStringLiteral("Settings");

const QString kReminderText = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");

}  // namespace

QString ScrambleText(const QString& text) { return ShiftReversed(text, true); }
QString UnscrambleText(const QString& text) { return ShiftReversed(text, false); }

QString DateToStoredText(const QDate& date, const QLocale& locale) {
    const QString format = FullYearFormat(locale.dateFormat(QLocale::ShortFormat));
    // The locale's own digits are tried first, then plain digits; a text is used only if
    // StoredTextToDate reads it back as the same day.
    for (const QLocale& writer : {locale, QLocale::c()}) {
        const QString text = writer.toString(date, format);
        if (StoredTextToDate(text, locale) == date) return text;
    }
    return date.toString(kIsoFormat);
}

std::optional<QDate> StoredTextToDate(const QString& text, const QLocale& locale) {
    const QString format = FullYearFormat(locale.dateFormat(QLocale::ShortFormat));
    for (const QDate& date : {locale.toDate(text, format), QLocale::c().toDate(text, format),
                              QDate::fromString(text, kIsoFormat)})
        if (date.isValid()) return date;
    return std::nullopt;
}

void ShowUpdateReminder(const ReminderServices& services) {
    const QString key = ScrambleText(QStringLiteral("Duration"));
    const QDate today = services.clock.Today();
    auto storeToday = [&] {
        services.settings.Write(services.application, kSection, key,
                                ScrambleText(DateToStoredText(today, services.locale)));
    };

    const QString stored = UnscrambleText(services.settings.Read(services.application, kSection, key));
    // Nothing stored means a first start: today is recorded and no reminder shown.
    if (stored.isEmpty()) {
        storeToday();
        return;
    }
    const auto storedDate = StoredTextToDate(stored, services.locale);
    // An unreadable stored date leaves the setting as it is and shows nothing.
    if (!storedDate) return;
    // Negative when the stored day is past: stored 2026-11-27 with today 2026-12-12 gives -15,
    // outside the window, so the box shows; a stored day 20 days ahead shows it too.
    const qint64 days = today.daysTo(*storedDate);
    if (days >= -kReminderWindowDays && days <= kReminderWindowDays) return;

    const auto answer = services.messages.Show(nullptr, kReminderText, QMessageBox::Yes | QMessageBox::No);
    // Today is stored whatever the answer, and before the page opens.
    storeToday();
    if (answer == QMessageBox::Yes) GoToUpdatePage();
}

}  // namespace kinlume
