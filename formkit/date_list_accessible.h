#pragma once

namespace kinlume {

// Lets screen readers read the entry a date list shows, as it takes the
// focus and each time it changes. Qt 6.4 gives a list no way to tell which
// entry is picked (no AT-SPI Selection interface, which it cannot be given
// from outside Qt), so the list offers the entry as its text: read only,
// and selected, as the picked entry is. Safe to call more than once.
void InstallDateListAccessibility();

}  // namespace kinlume
