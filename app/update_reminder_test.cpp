/*
 * Tests the scramble, the reminder's decisions over a table of stored dates and answers, the order
 * of storing and opening the page, that stored dates read back in every locale Qt knows, and that
 * damaged or unwritable settings files never make the reminder ask. A fake clock and an in-memory
 * store replace the real ones where the file itself is not under test.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "app/clock.h"
#include "app/ini_settings_store.h"
#include "app/update_reminder.h"
#include "formkit/web_links.h"
#include "test_support/gui_test_support.h"

using namespace kinlume;
using namespace kinlume::testing;

namespace {

// Returns whatever day the test sets, 2026-12-12 unless changed.
class FakeClock final : public Clock {
public:
    QDate today{2026, 12, 12};
    QDate Today() const override { return today; }
};

// Keeps values in a map keyed "application/section/key" and counts every write, so a test can tell
// whether the reminder stored anything.
class MemorySettings final : public SettingsStore {
public:
    QString Read(const QString& application, const QString& section, const QString& key) const override {
        const auto found = values.find(application + "/" + section + "/" + key);
        return found == values.end() ? QString() : found->second;
    }
    void Write(const QString& application, const QString& section, const QString& key,
               const QString& value) override {
        values[application + "/" + section + "/" + key] = value;
        ++writes;
    }
    std::map<QString, QString> values;
    int writes = 0;
};

// Must match the reminder's text exactly, lone carriage return included, since shown texts are
// compared whole.
const QString kReminder = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");
const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// Builds the same map key MemorySettings makes for the reminder's scrambled "Duration" entry under
// the application kinlume.
QString StoredKey() { return QStringLiteral("kinlume/Settings/") + ScrambleText(QStringLiteral("Duration")); }

}  // namespace

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class UpdateReminderTest : public QObject {
    Q_OBJECT
private slots:
    void scrambling();
    void reminder_data();
    void reminder();
    void yesStoresTodayBeforeOpeningThePage();
    void storedDateReadsBackInEveryLocale();
    void twoDigitYearsAreWrittenInFull();
    void settingsFileFaults_data();
    void settingsFileFaults();
    void readOnlySettingsFolder();
};

void UpdateReminderTest::scrambling() {
    const QString abc = ScrambleText(QStringLiteral("abc"));
    QCOMPARE(abc.size(), 3);
    // "abc" is reversed to "cba" and each code raised by 85: 'c' (99) gives 184, 'b' 183, 'a' 182.
    QCOMPARE(abc.at(0).unicode(), 184);
    QCOMPARE(abc.at(1).unicode(), 183);
    QCOMPARE(abc.at(2).unicode(), 182);
    const QString key = ScrambleText(QStringLiteral("Duration"));
    QCOMPARE(key.at(0).unicode(), u'n' + 85);
    QCOMPARE(key.at(7).unicode(), u'D' + 85);
    // Round trips cover ASCII, a non-Latin letter, code points outside the Basic Multilingual
    // Plane and the empty text.
    for (const QString& text : {QStringLiteral("12/12/2026"), QStringLiteral("12.12.2026 \u0433."),
                                QString::fromUcs4(U"\U00011137\U00011138/\U00011136"), QString()})
        QCOMPARE(UnscrambleText(ScrambleText(text)), text);
    // Garbage does not turn into something that reads as a date.
    QVERIFY(!StoredTextToDate(UnscrambleText(QStringLiteral("12/12/2026")), kLocale));
}

void UpdateReminderTest::reminder_data() {
    QTest::addColumn<QString>("stored");  // a date, "" for none, or any other text
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("storesToday");
    QTest::addColumn<bool>("opensPage");
    const QDate today(2026, 12, 12);
    // Stored dates are given as ISO text and turned into the locale's format in reminder().
    auto date = [&](int days) { return today.addDays(days).toString("yyyy-MM-dd"); };
    QTest::newRow("first start") << "" << today << QMessageBox::No << false << true << false;
    // Exactly 14 days either way is still inside the window, so nothing is asked or written.
    QTest::newRow("14 days ago") << date(-14) << today << QMessageBox::No << false << false << false;
    QTest::newRow("14 days ahead") << date(14) << today << QMessageBox::No << false << false << false;
    QTest::newRow("15 days ago, No") << date(-15) << today << QMessageBox::No << true << true << false;
    QTest::newRow("15 days ago, Yes") << date(-15) << today << QMessageBox::Yes << true << true << true;
    QTest::newRow("clock set back, 20 days ahead") << date(20) << today << QMessageBox::No << true << true << false;
    // Fifteen days apart by date alone, so the box shows.
    QTest::newRow("just after midnight on the 16th") << "2026-12-01" << QDate(2026, 12, 16) << QMessageBox::No
                                                     << true << true << false;
    QTest::newRow("unreadable") << "not a date" << today << QMessageBox::Yes << false << false << false;
}

void UpdateReminderTest::reminder() {
    QFETCH(QString, stored);
    QFETCH(QDate, today);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asks);
    QFETCH(bool, storesToday);
    QFETCH(bool, opensPage);
    MemorySettings settings;
    const QDate storedDate = QDate::fromString(stored, "yyyy-MM-dd");
    // A valid ISO row is stored the way the program writes it for kLocale; any other text goes in
    // unchanged.
    const QString storedText = storedDate.isValid() ? DateToStoredText(storedDate, kLocale) : stored;
    // An empty row leaves no entry at all, as on a first start.
    if (!stored.isEmpty()) settings.values[StoredKey()] = ScrambleText(storedText);
    FakeClock clock;
    clock.today = today;
    ScriptedMessageBoxes messages;
    messages.answers.push_back(answer);
    UrlRecorder pages;

    ShowUpdateReminder({settings, clock, messages, QStringLiteral("kinlume"), kLocale});

    QCOMPARE(messages.shown, asks ? QStringList{kReminder} : QStringList{});
    const QString now = UnscrambleText(settings.values[StoredKey()]);
    // When today is stored, the text need only read back as today, since its exact form depends on
    // the locale's format.
    if (storesToday)
        QCOMPARE(StoredTextToDate(now, kLocale), std::optional<QDate>(today));
    else
        QCOMPARE(now, storedText);
    // Today is written once at most, even after a Yes.
    QCOMPARE(settings.writes, storesToday ? 1 : 0);
    QCOMPARE(pages.opened, opensPage ? QList<QUrl>{WebPageAddress(WebPage::UpdatePage)} : QList<QUrl>{});
}

void UpdateReminderTest::yesStoresTodayBeforeOpeningThePage() {
    MemorySettings settings;
    settings.values[StoredKey()] = ScrambleText(DateToStoredText(QDate(2026, 1, 1), kLocale));
    FakeClock clock;
    ScriptedMessageBoxes messages;
    UrlRecorder pages;
    std::optional<QDate> storedWhenOpened;
    // The callback reads the store at the moment the page opens, showing that today was already
    // written by then.
    pages.onOpen = [&](const QUrl&) {
        storedWhenOpened = StoredTextToDate(UnscrambleText(settings.values[StoredKey()]), kLocale);
    };
    ShowUpdateReminder({settings, clock, messages, QStringLiteral("kinlume"), kLocale});
    QCOMPARE(storedWhenOpened, std::optional<QDate>(clock.today));
}

void UpdateReminderTest::storedDateReadsBackInEveryLocale() {
    // Through the real settings file, as the program keeps it.
    QTemporaryDir folder;
    // Every locale Qt knows; the count check guards against a list that came back nearly empty.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 500);
    // A leap day and years on both sides of 2000 test the full year that FullYearFormat writes.
    const QList<QDate> dates{QDate(2026, 12, 12), QDate(2000, 2, 29), QDate(1999, 1, 5), QDate(2049, 7, 31)};
    const QString file = folder.filePath("dates.ini");
    {
        // This store is destroyed at the end of its block, so the file is written out before it is
        // read again.
        QSettings settings(file, QSettings::IniFormat);
        for (int l = 0; l < locales.size(); ++l)
            for (int i = 0; i < dates.size(); ++i)
                settings.setValue(QStringLiteral("locale%1/date%2").arg(l).arg(i),
                                  ScrambleText(DateToStoredText(dates[i], locales[l])));
    }
    const QSettings settings(file, QSettings::IniFormat);
    QStringList wrong;
    for (int l = 0; l < locales.size(); ++l)
        for (int i = 0; i < dates.size(); ++i) {
            const QString text =
                UnscrambleText(settings.value(QStringLiteral("locale%1/date%2").arg(l).arg(i)).toString());
            // Each failure is listed by locale name and stored text, so the message names every
            // locale that does not read back.
            if (StoredTextToDate(text, locales[l]) != dates[i]) wrong.append(locales[l].bcp47Name() + ": " + text);
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

void UpdateReminderTest::twoDigitYearsAreWrittenInFull() {
    // The US short format has a two-digit year, so this shows the widening rather than the
    // locale's own choice.
    QVERIFY(kLocale.dateFormat(QLocale::ShortFormat).contains("yy"));
    QCOMPARE(DateToStoredText(QDate(2026, 12, 12), kLocale), QStringLiteral("12/12/2026"));
    const QLocale german(QLocale::German, QLocale::Germany);
    // Only the year is widened; the day and month keep the locale's pattern.
    QCOMPARE(DateToStoredText(QDate(2026, 3, 4), german), QStringLiteral("04.03.2026"));
}

void UpdateReminderTest::settingsFileFaults_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage") << QByteArray("[Settings\n=== ]]] \x01\x02 %%% \n");
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 7919) % 256);
    QTest::newRow("binary") << binary;
    QTest::newRow("huge") << QByteArray(10 * 1024 * 1024, 'x');
    QTest::newRow("scrambled garbage value") << (QByteArray("[Settings]\n") + "%CE%CA%C7=@ByteArray(\xff\xfe)\n");
}

// Each row becomes the whole settings file; the reminder must then stay silent, whether the store
// reads nothing or an unreadable date.
void UpdateReminderTest::settingsFileFaults() {
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    IniSettingsStore settings(folder.path());
    // The file goes in the application's folder under the store's root, made here so the open
    // below succeeds.
    QDir().mkpath(folder.filePath("kinlume"));
    QFile file(settings.FilePath("kinlume"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    FakeClock clock;
    ScriptedMessageBoxes messages;
    ShowUpdateReminder({settings, clock, messages, QStringLiteral("kinlume"), kLocale});
    QVERIFY(messages.shown.isEmpty());
}

void UpdateReminderTest::readOnlySettingsFolder() {
    QTemporaryDir folder;
    // With the folder read-only, the store's missing root cannot be made, so its write fails
    // unseen.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    IniSettingsStore settings(folder.path() + "/missing");
    FakeClock clock;
    ScriptedMessageBoxes messages;
    ShowUpdateReminder({settings, clock, messages, QStringLiteral("kinlume"), kLocale});
    // The empty read counts as a first start, so nothing is shown.
    QVERIFY(messages.shown.isEmpty());
    // Write permission comes back so the store below can write and the temporary folder can be
    // removed.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A store that keeps values does so between runs.
    IniSettingsStore kept(folder.path());
    kept.Write("kinlume", "Settings", ScrambleText("Duration"), ScrambleText("12/12/2026"));
    QCOMPARE(IniSettingsStore(folder.path()).Read("kinlume", "Settings", ScrambleText("Duration")),
             ScrambleText("12/12/2026"));
    QCOMPARE(IniSettingsStore(folder.path()).Read("kinlume", "Settings", "missing"), QString());
}

QTEST_MAIN(UpdateReminderTest)
#include "update_reminder_test.moc"
