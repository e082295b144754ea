#pragma once

#include <QString>

namespace kinlume {

// The main window's caption, which the About box repeats: the program's name
// and version.
inline const QString kMainCaption = QStringLiteral("Kinlume v" KINLUME_VERSION);

}  // namespace kinlume
