/*
 * Runs each write on a std::async thread, with at most one write in flight: every call first waits
 * for the previous write, so writes reach the store in call order and a read sees all of them.
 */
#include "app/background_settings_store.h"

namespace kinlume {

BackgroundSettingsStore::~BackgroundSettingsStore() { FinishWriting(); }

void BackgroundSettingsStore::FinishWriting() const {
    // get() waits for the write and rethrows anything it threw; it also leaves the future invalid,
    // so later calls return at once.
    if (writing_.valid()) writing_.get();
}

QString BackgroundSettingsStore::Read(const QString& application, const QString& section, const QString& key) const {
    FinishWriting();
    return store_.Read(application, section, key);
}

void BackgroundSettingsStore::Write(const QString& application, const QString& section, const QString& key,
                                    const QString& value) {
    FinishWriting();
    writing_ = std::async(std::launch::async, [this, application, section, key, value] {
        store_.Write(application, section, key, value);
    });
}

}  // namespace kinlume
