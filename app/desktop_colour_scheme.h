#pragma once

#include <QPalette>

namespace kinlume {

// Keeps the program in the desktop's colour scheme, light or dark, while it
// runs. GNOME's dark style reaches Qt through the desktop portal as a dark
// colour scheme, but Qt's GTK platform theme, which GNOME sessions load,
// keeps handing out its light colours: the windows' title bars turn dark and
// everything inside them stays light. Where the desktop says dark and its
// colours are light, the program takes the dark colours below; where the
// desktop's own colours are dark already (Plasma's Breeze Dark) or it names
// no scheme (openbox, weston), nothing changes.
void FollowDesktopColourScheme();

// The colours of GNOME's dark style (Adwaita dark): light text on dark grey,
// every text at 4.5:1 or better, the selection at 4.5:1 under white text.
QPalette DarkDesktopColours();

}  // namespace kinlume
