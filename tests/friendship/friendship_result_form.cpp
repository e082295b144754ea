/*
 * Builds the two-page friendship result and fills it from ReadingsState. The first page shows each
 * person's sun sign and friendship profile. The second shows seven trait rows laid out from
 * kTraitRows, the compatibility verdict and the pair sentence. ShowProfiles needs only the two
 * signs, while ShowCompatibility also needs the traits, the verdict and the sentence, so the input
 * form can call the two at different stages of its computation. The constructor sets the tab order
 * so that the tab bar, not the tab control, takes part in keyboard focus.
 */
#include "tests/friendship/friendship_result_form.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/widgets.h"
#include "tests/friendship/friendship_rules.h"

namespace kinlume {

namespace {

// One trait row: the object name of its heading label, the heading text, and the object name of
// the label that shows the value.
struct TraitRow {
    const char* headingName;
    const char* heading;
    const char* valueName;
};

// ShowCompatibility fills traitLabels_ by position from FriendshipTraits.InOrder(), so these rows
// must keep the same order as that list; the seven rows match the seven labels.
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

frmFriendshipCompatibilityTestDisplay::frmFriendshipCompatibilityTestDisplay(FormServices& services,
                                                                             TestForm* inputForm)
    : ResultForm(services, QStringLiteral("frmFriendshipCompatibilityTestDisplay"),
                 QStringLiteral("Orvane Friendship Compatibility Test"), UnloadOrder::FriendshipResult, inputForm) {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* profiles = new QFrame(SSTab1);
    profiles->setObjectName(QStringLiteral("Frame1"));
    auto* profileColumn = new QVBoxLayout(profiles);
    lblYourSunSign = AddHeadedValue(profileColumn, "Label2", QStringLiteral("Your Sun Sign"), "lblYourSunSign");
    txtYourFriendshipProfile = AddHeadedProfile(profileColumn, "Label3", QStringLiteral("Your Friendship Profile"),
                                                "txtYourFriendshipProfile");
    lblYourFriendsSunSign =
        AddHeadedValue(profileColumn, "Label4", QStringLiteral("Your Friend's Sun Sign"), "lblYourFriendsSunSign");
    txtYourFriendsFriendshipProfile =
        AddHeadedProfile(profileColumn, "Label5", QStringLiteral("Your Friend's Friendship Profile"),
                         "txtYourFriendsFriendshipProfile");
    SSTab1->addTab(profiles, QStringLiteral("Friendship Profile"));

    auto* compatibility = new QFrame(SSTab1);
    compatibility->setObjectName(QStringLiteral("fraFriendshipResult"));
    auto* resultColumn = new QVBoxLayout(compatibility);
    // Row i's value label is kept in traitLabels_[i], so kTraitRows' order decides which label
    // each trait line lands in.
    for (std::size_t i = 0; i < kTraitRows.size(); ++i)
        traitLabels_[i] = AddHeadedValue(resultColumn, kTraitRows[i].headingName,
                                         QLatin1String(kTraitRows[i].heading), kTraitRows[i].valueName);
    lblFriendshipCompatibility = AddHeadedValue(resultColumn, "Label10", QStringLiteral("Friendship Compatibility"),
                                                "lblFriendshipCompatibility");
    // The stretch pushes the pair sentence to the bottom of the page, below the verdict.
    resultColumn->addStretch(1);
    lblFriendshipCompatibilityResult = AddSentence(resultColumn, "lblFriendshipCompatibilityResult",
                                                   QStringLiteral("About your friendship"));
    SSTab1->addTab(compatibility, QStringLiteral("Friendship Compatibility"));
    // The form opens on the profiles page.
    SSTab1->setCurrentIndex(0);
    // The tab control places its tab bar and its pages itself when shown.
    // Left unsized until then, Qt would first measure both pages once more
    // to give them a size of their own, only for it to be replaced.
    for (QWidget* part : SSTab1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) part->resize(part->size());

    BuildResultFrame(SSTab1, BrandInFront::CoBrand);
    // The tab bar takes the focus for the tab control, between "&Exit" and
    // the profile boxes; the control itself stays out of the chain, or Tab
    // would circle inside its pages.
    SSTab1->setFocusPolicy(Qt::NoFocus);
    SSTab1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // Focus goes Back, Exit, tab bar, then the two profile boxes; the boxes on the second page are
    // labels and take no focus.
    SetTabOrder({cmdBack, cmdExit, SSTab1->tabBar(), txtYourFriendshipProfile, txtYourFriendsFriendshipProfile});
}

void frmFriendshipCompatibilityTestDisplay::ShowProfiles(const ReadingsState& state) {
    // Only YourSign and FriendSign are read, so this can run before the verdict and pair sentence
    // exist.
    SetValue(lblYourSunSign, state.YourSign);
    txtYourFriendshipProfile->SetProfile(FriendshipProfileText(state.YourSign));
    SetValue(lblYourFriendsSunSign, state.FriendSign);
    txtYourFriendsFriendshipProfile->SetProfile(FriendshipProfileText(state.FriendSign));
}

void frmFriendshipCompatibilityTestDisplay::ShowCompatibility(const ReadingsState& state) {
    // The sentence and verdict are shown as they stand; the trait lines then go to the labels by
    // position.
    SetValue(lblFriendshipCompatibilityResult, state.FriendshipPairSentence);
    SetValue(lblFriendshipCompatibility, state.FriendshipCompatibility);
    const auto lines = state.FriendshipTraits.InOrder();
    for (std::size_t i = 0; i < lines.size(); ++i) SetValue(traitLabels_[i], *lines[i]);
}

}  // namespace kinlume
