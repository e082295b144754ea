#include "formkit/look.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kinlume {

int TwipsToPixels(int twips, const QWidget* onScreenOf) {
    const QScreen* screen = onScreenOf ? onScreenOf->screen() : QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

namespace {

// The family the windows' text is drawn in. Asked for by a family that is
// installed, a font is found straight away; a list of families, or one that
// is missing, first sends every font through fontconfig's search for a
// substitute. Looking the family up in the list of installed ones costs less
// than asking whether it is installed, which resolves it as an alias first.
QStringList ProgramFamilies() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")})
        if (installed.contains(family)) return {family};
    // Neither is there: the desktop's sans serif, whatever it is.
    return {QStringLiteral("Sans Serif")};
}

}  // namespace

QFont ProgramFont(qreal pointSize, bool bold) {
    static const QStringList families = ProgramFamilies();
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {

// The light a colour gives off, as the eye weighs its red, green and blue.
double Luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Keeps a widget's text colour readable on its background as colour schemes
// come and go.
class SchemeFollower final : public QObject {
public:
    SchemeFollower(QWidget* widget, const SchemeColour& colour) : QObject(widget), widget_(widget), colour_(colour) {
        widget->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // A new scheme reaches the widget's own palette after this event,
        // with a palette change that follows it.
        if (event->type() == QEvent::PaletteChange) Apply();
        return false;
    }

private:
    void Apply() {
        const QColor wanted = ReadableOn(widget_->palette().color(QPalette::Window), colour_);
        if (widget_->palette().color(QPalette::WindowText) != wanted) SetTextColour(widget_, wanted);
    }

    QWidget* widget_;
    SchemeColour colour_;
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableOn(const QColor& background, const SchemeColour& colour) {
    for (const QColor& candidate : {colour.onLight, colour.onDark})
        if (ContrastRatio(candidate, background) >= kReadableContrast) return candidate;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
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

void FollowScheme(QWidget* widget, const SchemeColour& colour) { new SchemeFollower(widget, colour); }

void MakeGreyButton(QPushButton* button) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colours::kLightGrey);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
}

}  // namespace kinlume
