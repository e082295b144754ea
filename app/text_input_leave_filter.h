#pragma once

namespace kinlume {

// Keeps one line of Qt's Wayland client off stderr: each menu, list popup,
// message box or About box that closes on GNOME prints
//   qt.qpa.wayland.textinput: ... Got leave event for surface 0x0 ...
// Qt destroys a window's Wayland surface as soon as the window is hidden; the
// compositor then tells the text input that the keyboard left that surface,
// and the message arrives naming a surface that no longer exists (0x0). Qt's
// text input takes that for a mismatch and warns, though nothing is wrong
// and the program cannot close a popup any other way. Only that warning is
// dropped; every other message, of that category too, goes through.
void FilterTextInputLeaveWarnings();

}  // namespace kinlume
