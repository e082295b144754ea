#include "readings/friendship/friendship_result_form.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "formkit/profile_box.h"
#include "formkit/tab_order.h"
#include "readings/friendship/friendship_rules.h"
#include "readings/readings_state.h"

namespace kinlume {

namespace {

struct TraitRow {
    const char* headingName;
    const char* heading;
    const char* valueName;
};

constexpr std::array<TraitRow, 7> kTraitRows{{
    {"Label11", "Dependable", "lblDependable"},
    {"Label12", "Caring", "lblCaring"},
    {"Label13", "Outgoing", "lblOutgoing"},
    {"Label14", "Loyal", "lblLoyal"},
    {"Label15", "Adventurous", "lblAdventurous"},
    {"Label16", "Initiator", "lblInitiator"},
    {"Label17", "Listener", "lblListener"},
}};

}  // namespace

FriendshipResultForm::FriendshipResultForm(FormServices& services, const ReadingsState& state, ReadingForm* inputForm)
    : ResultForm(services, inputForm), state_(state) {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));

    auto* profiles = new QFrame(tabs);
    profiles->setObjectName(QStringLiteral("Frame1"));
    auto* profileColumn = new QVBoxLayout(profiles);
    yourSign_ = AddResultLine(profileColumn, "Label2", QStringLiteral("Your Sun Sign"), "lblYourSunSign");
    yourProfile_ = AddHeadedProfile(profileColumn, "Label3", QStringLiteral("Your Friendship Profile"),
                                    "txtYourFriendshipProfile");
    friendSign_ =
        AddResultLine(profileColumn, "Label4", QStringLiteral("Your Friend's Sun Sign"), "lblYourFriendsSunSign");
    friendProfile_ = AddHeadedProfile(profileColumn, "Label5", QStringLiteral("Your Friend's Friendship Profile"),
                                      "txtYourFriendsFriendshipProfile");
    tabs->addTab(profiles, QStringLiteral("Friendship Profile"));

    auto* compatibility = new QFrame(tabs);
    compatibility->setObjectName(QStringLiteral("fraFriendshipResult"));
    auto* resultColumn = new QVBoxLayout(compatibility);
    for (std::size_t i = 0; i < kTraitRows.size(); ++i)
        traitLines_[i] = AddResultLine(resultColumn, kTraitRows[i].headingName,
                                         QLatin1String(kTraitRows[i].heading), kTraitRows[i].valueName);
    verdict_ = AddResultLine(resultColumn, "Label10", QStringLiteral("Friendship Compatibility"),
                              "lblFriendshipCompatibility");
    resultColumn->addStretch(1);
    pairSentence_ =
        AddSentence(resultColumn, "lblFriendshipCompatibilityResult", QStringLiteral("About your friendship"));
    tabs->addTab(compatibility, QStringLiteral("Friendship Compatibility"));
    tabs->setCurrentIndex(0);
    // The tab control places its tab bar and its pages itself when shown.
    // Left unsized until then, Qt would first measure both pages once more
    // to give them a size of their own, only for it to be replaced.
    for (QWidget* part : tabs->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) part->resize(part->size());

    BuildResultFrame(tabs, BrandInFront::CoBrand);
    // The tab bar takes the focus for the tab control, between "&Exit" and
    // the profile boxes; the control itself stays out of the chain, or Tab
    // would circle inside its pages.
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    SetTabOrder({backButton_, exitButton_, tabs->tabBar(), yourProfile_, friendProfile_});
}

void FriendshipResultForm::ShowReading() {
    SetValue(yourSign_, state_.YourSign);
    yourProfile_->SetProfile(FriendshipProfileText(state_.YourSign));
    SetValue(friendSign_, state_.FriendSign);
    friendProfile_->SetProfile(FriendshipProfileText(state_.FriendSign));
    SetValue(pairSentence_, state_.FriendshipPairSentence);
    SetValue(verdict_, state_.FriendshipCompatibility);
    const auto lines = state_.FriendshipTraits.InOrder();
    for (std::size_t i = 0; i < lines.size(); ++i) SetValue(traitLines_[i], *lines[i]);
}

}  // namespace kinlume
