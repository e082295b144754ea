#pragma once

namespace kinlume {

// Lets screen readers read a result line once, as "Your Sun Sign: Leo": the
// heading and the value are one line of text for them, which stands on its
// own (no group box claims it as its caption, so a screen reader reads it
// with the panel it is in). Safe to call more than once.
void InstallResultLineAccessibility();

}  // namespace kinlume
