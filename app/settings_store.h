#pragma once

#include <QString>

namespace kinlume {

// Text values addressed by application name, section and key; a missing key
// reads as the empty text. Failures to write are not reported.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString Read(const QString& application, const QString& section, const QString& key) const = 0;
    virtual void Write(const QString& application, const QString& section, const QString& key,
                       const QString& value) = 0;
};

}  // namespace kinlume
