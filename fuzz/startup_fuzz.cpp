// libFuzzer target for reading the reminder's stored value back: any text
// found in the settings file, scrambled or not, is unscrambled and read as a
// date in several locales. Nothing may crash, a date that comes back must be
// valid, scrambling must be undone exactly wherever it can be, and a day that
// the program writes must read back as the same day.
#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/update_reminder.h"

namespace {

const std::array<QLocale, 7>& Locales() {
    // Plain digits, other separators and orders, and digits of other scripts.
    static const std::array<QLocale, 7> locales{
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Chinese, QLocale::China),
        QLocale(QLocale::Chakma, QLocale::Bangladesh),
    };
    return locales;
}

// True when every character can be raised by the scrambling shift and
// still be a character, so that unscrambling must give the text back.
bool ShiftsCleanly(const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        const char32_t raised = code + 85;
        if (raised > 0x10FFFF || (raised >= 0xD800 && raised <= 0xDFFF)) return false;
    }
    return true;
}

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString unscrambled = kinlume::UnscrambleText(text);
    if (ShiftsCleanly(text)) Require(kinlume::UnscrambleText(kinlume::ScrambleText(text)) == text);

    for (const QLocale& locale : Locales()) {
        for (const QString& stored : {text, unscrambled}) {
            const auto date = kinlume::StoredTextToDate(stored, locale);
            Require(!date || date->isValid());
        }
    }

    // A day within the lists' years, taken from the first bytes, as the
    // program would write it today.
    if (size >= 3) {
        const QDate day = QDate(1900 + data[0] % 151, 1, 1).addDays((data[1] << 8 | data[2]) % 366);
        for (const QLocale& locale : Locales())
            Require(kinlume::StoredTextToDate(kinlume::DateToStoredText(day, locale), locale) == day);
    }
    return 0;
}
