#pragma once

namespace kinlume {

// Lets screen readers see the main window as the one window it is: the
// child window around a reading form is a panel called by the form's
// title, and the area the forms lie in, the forms themselves, a tab
// control's pages and the plain frames (bands, pages) are mere containers.
// A screen reader takes a frame or a dialog for a window of its own: inside
// one it would announce the main window anew each time a menu or a list's
// popup closed, and review only that part of the screen. Safe to call more
// than once.
void InstallWindowAccessibility();

}  // namespace kinlume
