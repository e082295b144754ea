/*
 * Lists each reading the program offers with its chooser caption, its welcome caption index and a
 * maker of its input form.
 */
#include "app/reading_catalogue.h"

#include "readings/friendship/friendship_input_form.h"
#include "readings/parent/parent_input_form.h"
#include "readings/sibling/sibling_input_form.h"

namespace kinlume {

// Entries must follow ReadingIndex's order, since CatalogueEntry indexes by it; captureless
// lambdas convert to makeInputForm's plain function pointer.
const std::array<CataloguedReading, kReadingCount> kReadingCatalogue{{
    {"&Friendship Compatibility Test", 3,
     [](FormServices& services, ReadingsState& state) -> ReadingForm* {
         return new FriendshipInputForm(services, state);
     }},
    {"&Parent Compatibility Test", 4,
     [](FormServices& services, ReadingsState& state) -> ReadingForm* {
         return new ParentInputForm(services, state);
     }},
    {"&Sibling Compatibility Test", 5,
     [](FormServices& services, ReadingsState& state) -> ReadingForm* {
         return new SiblingInputForm(services, state);
     }},
}};

}  // namespace kinlume
