/*
 * Builds the Help menu, a Donate entry and a switched-off Make Money entry on a menu bar, and
 * opens the bar's first usable menu the way the keyboard would. Every action, separators included,
 * is reparented to `owner`, so the owner rather than the menu decides when they go. The `names`
 * struct only changes object names and the update caption from one window to the next.
 */
#include "formkit/help_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "formkit/web_links.h"

namespace kinlume {

void AddHelpMenus(QMenuBar* bar, QWidget* owner, const HelpMenuNames& names, std::function<void()> showAbout) {
    // Each action gets its object name and is connected with `owner` as the context, so its
    // handler stops being called once the owner is destroyed.
    auto create = [owner](const char* name, const QString& text, std::function<void()> handler) {
        auto* action = new QAction(text, owner);
        action->setObjectName(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, owner, std::move(handler));
        return action;
    };
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    // Separators come from the menu but are reparented to `owner` and named from `names`, like the
    // other entries.
    auto separator = [owner, help](const char* name) {
        QAction* action = help->addSeparator();
        action->setParent(owner);
        action->setObjectName(QLatin1String(name));
    };
    help->addAction(create("mnuOnline", QStringLiteral("&Online Help"), GoToOnlineHelp));
    help->addAction(create("mnuVisit", QStringLiteral("&Visit Us Online"), GoToHomePage));
    separator(names.firstSeparator);
    help->addAction(create("mnuUpdate", QLatin1String(names.updateText), GoToUpdatePage));
    separator(names.secondSeparator);
    help->addAction(create("mnuAbout", QStringLiteral("&About Software"), std::move(showAbout)));

    // Donate and Make Money are plain actions on the bar itself, not menus, so triggering them
    // runs their handler directly.
    bar->addAction(create("mnuDonate", QStringLiteral("&Donate"), GoToDonationInfo));
    // Switched off for good: the offer is reached through its label instead.
    QAction* makeMoney = create(names.makeMoney, QStringLiteral("Make Money &Online"), GoToFullBrandInfo);
    makeMoney->setEnabled(false);
    bar->addAction(makeMoney);
}

namespace {

// Skips hidden, disabled and separator entries; gives null when none is left, for example in a
// menu holding only separators.
QAction* FirstUsable(const QList<QAction*>& actions) {
    for (QAction* action : actions)
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) return action;
    return nullptr;
}

}  // namespace

void OpenFirstMenu(QMenuBar* bar) {
    if (!bar) return;
    QAction* first = FirstUsable(bar->actions());
    if (!first) return;
    bar->setActiveAction(first);
    // Only a menu title gets an entry selected inside it; a plain bar action such as Donate is
    // just made active.
    if (QMenu* menu = first->menu())
        if (QAction* entry = FirstUsable(menu->actions())) menu->setActiveAction(entry);
}

}  // namespace kinlume
