/*
 * Provides the program's icon and its fixed-size window pictures, read from its own PNGs with the
 * format given, so Qt never probes image plugins. ProgramIconEngine reads the drawn size nearest
 * above the one asked for, scales it to the exact size and lets the style make the other modes. It
 * caches each result in QPixmapCache under its size and mode. Picture keeps one scaled pixmap and
 * reads its PNG again only when its device-pixel size or density changes.
 */
#include "app/pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>

#include "app/first_frame.h"

namespace kinlume {

namespace {

// Reads one of the program's own PNG pictures. Left to guess the format, Qt
// would load every image plugin it has to ask which of them can read it.
QPixmap ReadPng(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The program's icon comes drawn at these sizes; each is read only when a
// picture of about that size is first asked for, so that start-up reads
// none of them unless the platform wants one.
constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int wanted = std::max(size.width(), size.height());
        // The smallest drawn size that is at least the wanted one: 20×20 reads the 22 file and
        // scales it down, and 300 finds none, so it reads 256 and scales it up.
        const auto drawn = std::find_if(kIconSizes.begin(), kIconSizes.end(), [wanted](int s) { return s >= wanted; });
        const int source = drawn == kIconSizes.end() ? kIconSizes.back() : *drawn;
        // The key leaves out the icon's state, because every state gets the same picture.
        const QString key = QStringLiteral("kinlume-icon-%1-%2-%3").arg(size.width()).arg(size.height()).arg(mode);
        QPixmap result;
        if (QPixmapCache::find(key, &result)) return result;
        result = ReadPng(ProgramIconFile(source));
        // The picture keeps its own proportions, so for a non-square size one side may come out
        // shorter than asked.
        if (result.size() != size) result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Disabled and other modes are derived by the style from the already scaled picture, using
        // the application palette.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        QPixmapCache::insert(key, result);
        return result;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Asks for the picture in device pixels so it stays sharp: a 32×32 rect at ratio 2 gets a
        // 64×64 pixmap, which the ratio then draws back into the rect.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : kIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }
    // The engine keeps no state of its own, so a fresh engine is a complete copy.
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

}  // namespace

QString ProgramIconFile(int size) {
    return QStringLiteral(":/icons/hicolor/%1x%1/apps/org.kinlume.Kinlume.png").arg(size);
}

QList<int> ProgramIconSizes() { return {kIconSizes.begin(), kIconSizes.end()}; }

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

void UseProgramIcon(QWidget* mainWindow) {
    auto useIcon = [] { QApplication::setWindowIcon(ProgramIcon()); };
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        AfterFirstFrame(mainWindow, useIcon);
    else
        useIcon();
}

Picture::Picture(const QString& objectName, const QString& base, int side, QWidget* parent)
    : QWidget(parent), base_(base) {
    setObjectName(objectName);
    setFixedSize(side, side);
}

QString Picture::source() const {
    // Any density above 1.0 takes the double-density file, so 1.25 reads `@2x.png` and scales it
    // down.
    return base_ + (devicePixelRatioF() > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

void Picture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    // Compares in device pixels, so a move to a screen of another density reads the PNG again even
    // when the logical size stays the same.
    if (drawn_.size() != wanted || drawn_.devicePixelRatio() != ratio) {
        const QPixmap source = ReadPng(this->source());
        drawn_ = source.size() == wanted ? source
                                         : source.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        drawn_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

}  // namespace kinlume
