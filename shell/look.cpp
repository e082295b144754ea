/*
 * Converts twip sizes to pixels at a screen's logical resolution and gives widgets the program's
 * typeface and colours. The palette helpers each change a copy of the widget's palette and set it
 * back, so roles they do not touch keep their values.
 */
#include "shell/look.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kinlume {

int TwipsToPixels(int twips, const QWidget* onScreenOf) {
    const QScreen* screen = onScreenOf ? onScreenOf->screen() : QGuiApplication::primaryScreen();
    // With no widget the primary screen is used, and with no screen 96 dpi is assumed: 60 twips
    // then round to 4 pixels.
    const qreal dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

QFont ProgramFont(qreal pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void FillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

}  // namespace kinlume
