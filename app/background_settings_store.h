#pragma once

#include <future>

#include "app/settings_store.h"

namespace kinlume {

// Writes to a settings store on a thread of its own, so that the disk's
// flush of each write (which the store waits for, so that a written value
// survives a crash) does not hold up the window. Each write starts at once;
// a read waits for the writes before it, and the store is gone only once
// every write has finished.
class BackgroundSettingsStore final : public SettingsStore {
public:
    // `store` must be safe to use from another thread, as IniSettingsStore is.
    explicit BackgroundSettingsStore(SettingsStore& store) : store_(store) {}
    ~BackgroundSettingsStore() override;

    QString Read(const QString& application, const QString& section, const QString& key) const override;
    void Write(const QString& application, const QString& section, const QString& key, const QString& value) override;

private:
    void FinishWriting() const;

    SettingsStore& store_;
    mutable std::future<void> writing_;
};

}  // namespace kinlume
