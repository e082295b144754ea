#pragma once

#include <QString>
#include <string_view>

namespace kinlume {

// A text of the readings' tables (UTF-8) as Qt shows it.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kinlume
