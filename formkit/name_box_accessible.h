#pragma once

namespace kinlume {

// Lets screen readers read a name box's text as one run: Qt 6.4 reports a
// line edit's text attributes as runs of no length, which makes Orca read a
// name without its last letter ("AN" for "ANN"). Safe to call more than
// once.
void InstallNameBoxAccessibility();

}  // namespace kinlume
