/*
 * Declares the INI-file store; FilePath is public so callers can find where an application's
 * settings live.
 */
#pragma once

#include "app/settings_store.h"

namespace kinlume {

// One INI file per application: <folder>/<application>/<application>.ini.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(QString folder) : folder_(std::move(folder)) {}
    QString FilePath(const QString& application) const;
    QString Read(const QString& application, const QString& section, const QString& key) const override;
    void Write(const QString& application, const QString& section, const QString& key, const QString& value) override;

private:
    // Kept exactly as given; each path is built by joining strings onto it.
    QString folder_;
};

}  // namespace kinlume
