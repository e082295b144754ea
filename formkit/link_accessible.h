#pragma once

namespace kinlume {

// Lets screen readers see the program's clickable labels as what they are:
// a label that opens something is a link with a press action, and a label
// that lies behind another one is not showing. Safe to call more than once.
void InstallLinkAccessibility();

}  // namespace kinlume
