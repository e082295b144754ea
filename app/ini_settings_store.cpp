/*
 * Reads and writes string values in one INI file per application through QSettings, opening the
 * file anew on every call, so nothing is kept between calls. Keys are written as "section/key".
 * For example, folder "cfg" and application "kinlume" give "cfg/kinlume/kinlume.ini".
 */
#include "app/ini_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kinlume {

QString IniSettingsStore::FilePath(const QString& application) const {
    return folder_ + QLatin1Char('/') + application + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QString IniSettingsStore::Read(const QString& application, const QString& section, const QString& key) const {
    const QSettings settings(FilePath(application), QSettings::IniFormat);
    // An unreadable file reads as an empty string, the same as a missing key.
    if (settings.status() != QSettings::NoError) return {};
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    // Any value that is not a plain string also reads as empty.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void IniSettingsStore::Write(const QString& application, const QString& section, const QString& key,
                             const QString& value) {
    // The application's folder is made first so that sync can create the file in it.
    QDir().mkpath(QFileInfo(FilePath(application)).absolutePath());
    QSettings settings(FilePath(application), QSettings::IniFormat);
    // A file that could not be read is left as it is rather than overwritten.
    if (settings.status() != QSettings::NoError) return;
    settings.setValue(section + QLatin1Char('/') + key, value);
    // sync() writes the file to disk before Write returns.
    settings.sync();
}

}  // namespace kinlume
