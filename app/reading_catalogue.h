#pragma once

#include <array>

#include "readings/reading_order.h"

namespace kinlume {

class ReadingForm;
struct FormServices;
struct ReadingsState;

// How the program offers a reading: the chooser button and the welcome
// caption that open it, and how a fresh input form of it is made (the input
// form makes its own result forms).
struct CataloguedReading {
    const char* chooserCaption;
    int welcomeCaption;  // the index of its lblCaption label
    ReadingForm* (*makeInputForm)(FormServices& services, ReadingsState& state);
};

// Every reading the program offers, in the readings' order.
extern const std::array<CataloguedReading, kReadingCount> kReadingCatalogue;

inline const CataloguedReading& CatalogueEntry(Reading reading) { return kReadingCatalogue[ReadingIndex(reading)]; }

}  // namespace kinlume
