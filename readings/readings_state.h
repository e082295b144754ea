#pragma once

#include <array>
#include <string>

namespace kinlume {

// The seven lines that describe the user as a friend.
struct TraitLines {
    std::string Dependable;
    std::string Caring;
    std::string Outgoing;
    std::string Loyal;
    std::string Adventurous;
    std::string Initiator;
    std::string Listener;

    // The seven lines in trait order, Dependable first.
    std::array<std::string*, 7> InOrder() {
        return {&Dependable, &Caring, &Outgoing, &Loyal, &Adventurous, &Initiator, &Listener};
    }
    std::array<const std::string*, 7> InOrder() const {
        return {&Dependable, &Caring, &Outgoing, &Loyal, &Adventurous, &Initiator, &Listener};
    }
};

// Everything the three readings remember while the program runs: each person's
// latest sign and each reading's latest results. One object is created empty at
// start and handed to every form and rule that reads or writes it; values
// persist between runs until a run overwrites them.
struct ReadingsState {
    std::string YourSign;
    std::string FriendSign;
    std::string SiblingSign;
    std::string FatherSign;
    std::string MotherSign;

    std::string FriendshipCompatibility;
    TraitLines FriendshipTraits;
    std::string FriendshipPairSentence;

    std::string SiblingCompatibility;
    std::string SiblingPairSentence;

    std::string FatherCompatibility;
    std::string MotherCompatibility;
};

}  // namespace kinlume
