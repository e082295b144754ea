#include "app/program_style.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "formkit/look.h"

namespace kinlume {

namespace {

// Asks the style for one of its standard icons when a picture of it is
// first wanted.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, which_, widget_); }

private:
    const QIcon& Icon() {
        if (!icon_) icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon();
        return *icon_;
    }
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

// The part of a title bar under its close button, as a style draws it with
// and without the button, at the painter's pixel density.
struct CloseButtonPictures {
    QRect button;
    QImage with;
    QImage without;
};

CloseButtonPictures DrawCloseButton(const QStyle* style, const QStyleOptionTitleBar& titleBar, const QWidget* widget,
                                    qreal pixelRatio) {
    CloseButtonPictures pictures;
    pictures.button = style->subControlRect(QStyle::CC_TitleBar, &titleBar, QStyle::SC_TitleBarCloseButton, widget);
    if (pictures.button.isEmpty()) return pictures;
    auto draw = [&](QStyle::SubControls parts) {
        QImage image(pictures.button.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::transparent);
        QStyleOptionTitleBar option = titleBar;
        option.subControls = parts;
        QPainter painter(&image);
        painter.translate(-pictures.button.topLeft());
        style->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, widget);
        return image;
    };
    pictures.with = draw(titleBar.subControls);
    pictures.without = draw(titleBar.subControls & ~QStyle::SC_TitleBarCloseButton);
    return pictures;
}

// The pixel of the button's mark that stands out most from the bar behind
// it, and that bar: the pixels that differ between the two pictures are the
// button's own.
std::optional<std::pair<QColor, QColor>> MarkAndBar(const CloseButtonPictures& pictures) {
    std::optional<std::pair<QColor, QColor>> found;
    double best = 0;
    for (int y = 0; y < pictures.with.height(); ++y) {
        for (int x = 0; x < pictures.with.width(); ++x) {
            const QColor bar = pictures.without.pixelColor(x, y);
            const QColor mark = pictures.with.pixelColor(x, y);
            if (mark == bar || bar.alpha() < 255) continue;
            if (const double contrast = ContrastRatio(mark, bar); contrast > best) {
                best = contrast;
                found = std::pair{mark, bar};
            }
        }
    }
    return found;
}

// The button drawn again with its mark in `colour`: each pixel takes as
// much of it as it took of the style's own mark colour.
QImage Recoloured(const CloseButtonPictures& pictures, const QColor& styleMark, const QColor& colour) {
    QImage image = pictures.without;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor bar = pictures.without.pixelColor(x, y);
            const QColor drawn = pictures.with.pixelColor(x, y);
            if (drawn == bar || bar.alpha() < 255) continue;
            const double dr = styleMark.redF() - bar.redF();
            const double dg = styleMark.greenF() - bar.greenF();
            const double db = styleMark.blueF() - bar.blueF();
            const double length = dr * dr + dg * dg + db * db;
            if (length <= 0) continue;
            const double share = std::clamp(((drawn.redF() - bar.redF()) * dr + (drawn.greenF() - bar.greenF()) * dg +
                                             (drawn.blueF() - bar.blueF()) * db) / length,
                                            0.0, 1.0);
            image.setPixelColor(x, y,
                                QColor::fromRgbF(float(bar.redF() + share * (colour.redF() - bar.redF())),
                                                 float(bar.greenF() + share * (colour.greenF() - bar.greenF())),
                                                 float(bar.blueF() + share * (colour.blueF() - bar.blueF()))));
        }
    }
    return image;
}

class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        // An icon that depends on a passing option is made at once.
        if (option) return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new DeferredIconEngine(baseStyle(), which, widget));
    }

    // Some styles draw the close button's mark from the palette on a bar
    // coloured from elsewhere: Breeze draws it half-way between the window
    // and text colours, on a bar in the desktop's own window colours, grey on
    // light blue at 1.4:1 (and keeps the icon, whatever palette comes later).
    // Where the mark stands out less than a control needs, it is drawn again
    // in black or white, whichever stands out more from the bar; a style
    // whose mark is readable draws exactly as it would.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* titleBar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control != CC_TitleBar || !titleBar || !(titleBar->subControls & SC_TitleBarCloseButton))
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const CloseButtonPictures pictures = DrawCloseButton(baseStyle(), *titleBar, widget, pixelRatio);
        const auto markAndBar = pictures.button.isEmpty() ? std::nullopt : MarkAndBar(pictures);
        if (!markAndBar || ContrastRatio(markAndBar->first, markAndBar->second) >= kControlContrast)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        const QColor& bar = markAndBar->second;
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        const QColor readable = ContrastRatio(black, bar) >= ContrastRatio(white, bar) ? black : white;
        QStyleOptionTitleBar rest = *titleBar;
        rest.subControls &= ~SC_TitleBarCloseButton;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        painter->drawImage(pictures.button.topLeft(), Recoloured(pictures, markAndBar->first, readable));
    }
};

}  // namespace

QStyle* CreateProgramStyle(QStyle* base) { return new ProgramStyle(base); }

}  // namespace kinlume
