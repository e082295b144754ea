#pragma once

class QWidget;

namespace kinlume {

// Puts right what Qt 6.4 tells screen readers as windows and controls come
// and go: no window announced anew around a popup, no news of controls
// that nobody can see yet, and controls that are shown told to be visible
// again. Call it before the main window's controls are made; safe to call
// more than once.
void InstallAccessibilityEventFilters();

// Hides `widget` for good, just before it is destroyed, and tells screen
// readers that it is gone rather than that it and each control in it have
// stopped showing: a screen reader asks about such news later, when the
// controls are gone, and every question about a control that is gone costs
// it a round trip and the program a warning on its error output.
void HideForGood(QWidget* widget);

// Deletes `widget`, hidden for good: soon while no screen reader listens,
// otherwise a moment later. As the focus leaves a control, Qt tells screen
// readers so, and they ask about that control when the news reaches them; a
// control deleted as the focus moves on would be gone by then.
void DeleteAfterScreenReaders(QWidget* widget);

}  // namespace kinlume
