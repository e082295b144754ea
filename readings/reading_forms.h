#pragma once

// The input form of each reading, for whoever builds the main window. Kept
// out of the shell's own library, which the readings' forms build on.

#include "readings/friendship/friendship_input_form.h"
#include "readings/parent/parent_input_form.h"
#include "readings/sibling/sibling_input_form.h"

namespace kinlume {

inline InputFormMakers ReadingInputForms() {
    return {[](FormServices& services) -> ReadingForm* { return new FriendshipInputForm(services); },
            [](FormServices& services) -> ReadingForm* { return new ParentInputForm(services); },
            [](FormServices& services) -> ReadingForm* { return new SiblingInputForm(services); }};
}

}  // namespace kinlume
