#pragma once

namespace kinlume {

// Puts right what Qt 6.4 tells screen readers as windows and controls come
// and go: no window announced anew around a popup, no news of controls
// that nobody can see yet, and controls that are shown told to be visible
// again. Call it before the main window's controls are made; safe to call
// more than once.
void InstallAccessibilityEventFilters();

}  // namespace kinlume
