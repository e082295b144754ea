#pragma once

// How the windows look: sizes, the typeface and the program's colours.

#include <QColor>
#include <QFont>

class QPushButton;
class QWidget;

namespace kinlume {

// Sizes are designed in twips (1/1440 inch) and shown at the screen's
// logical resolution.
int TwipsToPixels(int twips, const QWidget* onScreenOf);

// The program's typeface: Verdana where installed, a close sans otherwise.
QFont ProgramFont(qreal pointSize, bool bold = false);

// A text colour for both kinds of desktop colour scheme: the program's own
// colour, and a matching one for where the scheme makes it unreadable.
struct SchemeColour {
    QColor onLight;
    QColor onDark;
};

namespace colours {
inline const QColor kBand{192, 192, 255};
inline const QColor kDarkGreen{0, 64, 0};
inline const QColor kLightGrey{192, 192, 192};
inline const QColor kLinkBlue{0, 0, 192};
inline const QColor kCyan{0, 255, 255};
// The readings' values: navy on a light form, sky blue on a dark one.
inline const SchemeColour kValue{{0, 0, 128}, {150, 200, 255}};
}  // namespace colours

// How well text of one colour reads on another: from 1 (the same colour) to
// 21 (black on white). Text reads well from 4.5, large text from 3, and a
// control's marks (a button's cross, a box's tick) are seen from 3.
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kControlContrast = 3.0;

// The colour of `colour` that reads well on `background`; when neither
// does, black or white, whichever reads better.
QColor ReadableOn(const QColor& background, const SchemeColour& colour);

// Gives a widget a solid background colour of its own.
void FillBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);
// Colours the widget's text to read on what is behind it, and again whenever
// the desktop's colour scheme changes while the program runs.
void FollowScheme(QWidget* widget, const SchemeColour& colour);
// The program's light grey button face, with dark text on it whatever the
// colour scheme, which would otherwise give light text on the light face.
void MakeGreyButton(QPushButton* button);

}  // namespace kinlume
