#pragma once

namespace kinlume {

// Alt with a button's underlined letter presses that button, even where a
// menu of the same window shares the letter ("&File" beside "Get My
// Compatibility With My &Friend" or "&Friendship Compatibility Test"). Qt
// would take such a letter as ambiguous: the first press only moves the
// focus, the next opens the menu, and the button is never pressed. The
// buttons counted are those of the part of the window the focus is in: the
// reading form it is in, or else the window outside its forms. The menu
// stays one F10 away. Safe to call more than once.
void InstallMnemonicKeys();

}  // namespace kinlume
