#pragma once

#include <functional>

class QMenuBar;
class QWidget;

namespace kinlume {

// The Help menu and the Donate and Make Money entries are alike on every
// window; only a few of their object names and one caption differ.
struct HelpMenuNames {
    const char* firstSeparator;
    const char* secondSeparator;
    const char* updateText;
    const char* makeMoney;
};

inline constexpr HelpMenuNames kMainWindowMenus{"mnuSep1", "mnuSep2", "Check for Software &Update", "mkmoney"};
inline constexpr HelpMenuNames kInputFormMenus{"mnuHelp1", "mnuHelp2", "Check for Software &Update",
                                               "mnuMakeMoneyOnline"};
inline constexpr HelpMenuNames kResultFormMenus{"mnuFileSep1", "mnuFileSep2", "&Check for Software Update",
                                                "mnuMakeMoneyOnline"};

// Adds "&Help", "&Donate" and the switched-off "Make Money &Online" to the
// bar, after whatever it holds. The entries belong to `owner`; "&About
// Software" calls `showAbout`, the others open their web pages.
void AddHelpMenus(QMenuBar* bar, QWidget* owner, const HelpMenuNames& names, std::function<void()> showAbout);

// Opens the bar's first menu with its first entry selected, as F10 does on
// a desktop.
void OpenFirstMenu(QMenuBar* bar);

}  // namespace kinlume
