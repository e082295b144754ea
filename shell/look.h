#pragma once

// How the windows look: sizes, the typeface and the program's colours.

#include <QColor>
#include <QFont>

class QWidget;

namespace kinlume {

// Sizes are designed in twips (1/1440 inch) and shown at the screen's
// logical resolution.
int TwipsToPixels(int twips, const QWidget* onScreenOf);

// The program's typeface: Verdana where installed, a close sans otherwise.
QFont ProgramFont(qreal pointSize, bool bold = false);

namespace colours {
inline const QColor kBand{192, 192, 255};
inline const QColor kDarkGreen{0, 64, 0};
inline const QColor kLightGrey{192, 192, 192};
inline const QColor kLinkBlue{0, 0, 192};
inline const QColor kCyan{0, 255, 255};
}  // namespace colours

// Gives a widget a solid background colour of its own.
void FillBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace kinlume
