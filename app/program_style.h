#pragma once

class QStyle;

namespace kinlume {

// The platform's style, except that its standard icons (such as the menu
// bar's overflow arrow) are read only when first drawn. Reading one at once
// makes Qt load every image plugin it has to find out which can read it,
// which costs start-up time and memory for icons that are rarely seen.
// And the close button of a form's title bar stands out from the bar in
// every style. `base` is the style it builds on (taken over), by default
// the platform's.
QStyle* CreateProgramStyle(QStyle* base = nullptr);

}  // namespace kinlume
