#include "app/desktop_colour_scheme.h"

#include <QApplication>
#include <QStyleHints>

namespace kinlume {

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// The desktop's colour scheme is known from Qt 6.5 on (QStyleHints::colorScheme);
// with Qt 6.4 the program keeps the colours the platform theme gives.

namespace {

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// The portal answers after the program has started, and again whenever the
// user switches the style, so the scheme is followed, not read once.
class ColourSchemeFollower final : public QObject {
public:
    explicit ColourSchemeFollower(QObject* parent) : QObject(parent) {
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
                &ColourSchemeFollower::Apply);
        Apply();
    }

private:
    void Apply() {
        const bool dark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
        if (dark && !IsDark(QApplication::palette())) {
            QApplication::setPalette(DarkDesktopColours());
            darkened_ = true;
        } else if (!dark && darkened_) {
            // An empty palette hands the colours back to the platform theme.
            QApplication::setPalette(QPalette());
            darkened_ = false;
        }
    }

    bool darkened_ = false;
};

}  // namespace

void FollowDesktopColourScheme() { new ColourSchemeFollower(qApp); }
#else
void FollowDesktopColourScheme() {}
#endif

QPalette DarkDesktopColours() {
    const QColor window(53, 53, 53);
    const QColor base(45, 45, 45);
    const QColor button(62, 62, 62);
    const QColor text(238, 238, 236);
    const QColor disabledText(160, 160, 160);
    QPalette palette(window, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(120, 174, 237));
    palette.setColor(QPalette::LinkVisited, QColor(186, 160, 240));
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(120));
    palette.setColor(QPalette::Mid, window.darker(120));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

}  // namespace kinlume
