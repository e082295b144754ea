#include "bench/floor_window.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace kinlume {

namespace {

QString Decoded(const QString& field) { return QString::fromUtf8(QByteArray::fromPercentEncoding(field.toLatin1())); }

// A font asked for by one family, as Kinlume asks for its own.
QFont FamilyFont(const QString& family, qreal pointSize) {
    QFont font;
    font.setFamilies({family});
    font.setPointSizeF(pointSize);
    return font;
}

// "<family> <point size> <weight> <underline>"
QFont FontFrom(const QString& field) {
    const QStringList parts = field.split(QLatin1Char(' '));
    QFont font = FamilyFont(Decoded(parts.value(0)), parts.value(1).toDouble());
    font.setWeight(static_cast<QFont::Weight>(parts.value(2).toInt()));
    font.setUnderline(parts.value(3) == QLatin1String("1"));
    return font;
}

void Colour(QWidget* widget, QPalette::ColorRole role, const QString& name) {
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(name));
    widget->setPalette(palette);
}

void Place(QWidget* widget, const QStringList& fields) {
    widget->setGeometry(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
}

// A window picture, read as Kinlume reads it: as a PNG, without asking every
// image plugin whether it can.
QPixmap Png(const QString& path, const QSize& size, qreal ratio) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (pixmap.size() != size * ratio)
        pixmap = pixmap.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// A window icon drawn at several sizes, each read only when a picture of
// about that size is wanted: reading them all, or leaving Qt to guess their
// format, would cost the floor more than the frame.
class IconFromFiles final : public QIconEngine {
public:
    explicit IconFromFiles(QMap<int, QString> files) : files_(std::move(files)) {}
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const auto file = files_.lowerBound(std::max(size.width(), size.height()));
        return Png(file == files_.cend() ? files_.last() : *file, size, 1.0);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }
    QIconEngine* clone() const override { return new IconFromFiles(files_); }

private:
    QMap<int, QString> files_;
};

// How many fields each kind of line has; see app/first_frame_record.h.
int FieldCount(const QString& kind) {
    static const QHash<QString, int> counts{
        {QStringLiteral("window"), 4}, {QStringLiteral("font"), 3},    {QStringLiteral("icon"), 3},
        {QStringLiteral("menu"), 3},   {QStringLiteral("fill"), 6},    {QStringLiteral("label"), 10},
        {QStringLiteral("button"), 11}, {QStringLiteral("picture"), 6}};
    return counts.value(kind, -1);
}

}  // namespace

std::unique_ptr<QMainWindow> BuildFloorWindow(const QString& path, bool withPictures) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The program's font comes first, as in Kinlume: a title bar that Qt
    // draws itself takes the font the application has when the window is made.
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3 || fields[0] != QLatin1String("font")) continue;
        QApplication::setFont(FamilyFont(Decoded(fields[1]), fields[2].toDouble()));
    }
    auto owned = std::make_unique<QMainWindow>();
    QMainWindow& window = *owned;
    QMap<int, QString> iconFiles;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString& kind = fields[0];
        // A line of another kind, or cut short, draws nothing.
        if (FieldCount(kind) < 0 || fields.size() < FieldCount(kind)) continue;
        if (kind == QLatin1String("window")) {
            window.resize(fields[1].toInt(), fields[2].toInt());
            window.setWindowTitle(Decoded(fields.value(3)));
        } else if (kind == QLatin1String("icon") && withPictures) {
            iconFiles.insert(fields[1].toInt(), Decoded(fields[2]));
        } else if (kind == QLatin1String("menu")) {
            window.menuBar()->addAction(Decoded(fields[2]))->setEnabled(fields[1] == QLatin1String("on"));
        } else if (kind == QLatin1String("fill")) {
            auto* fill = new QWidget(&window);
            Place(fill, fields);
            Colour(fill, QPalette::Window, fields[5]);
            fill->setAutoFillBackground(true);
        } else if (kind == QLatin1String("label")) {
            auto* label = new QLabel(Decoded(fields[9]), &window);
            Place(label, fields);
            label->setFont(FontFrom(fields[5]));
            Colour(label, QPalette::WindowText, fields[6]);
            label->setAlignment(Qt::Alignment(fields[7].toInt()));
            label->setWordWrap(fields[8].contains(QLatin1Char('w')));
            if (fields[8].contains(QLatin1Char('f'))) label->setFocusPolicy(Qt::TabFocus);
        } else if (kind == QLatin1String("button")) {
            auto* button = new QPushButton(Decoded(fields[10]), &window);
            button->setAutoDefault(fields[9].contains(QLatin1Char('d')));
            if (fields[9].contains(QLatin1Char('k'))) button->setFocus(Qt::OtherFocusReason);
            Place(button, fields);
            button->setFont(FontFrom(fields[5]));
            Colour(button, QPalette::ButtonText, fields[6]);
            Colour(button, QPalette::Button, fields[7]);
            Colour(button, QPalette::Window, fields[8]);
        } else if (kind == QLatin1String("picture") && withPictures) {
            auto* picture = new QLabel(&window);
            Place(picture, fields);
            picture->setPixmap(Png(Decoded(fields[5]), picture->size(), window.devicePixelRatioF()));
        }
    }
    if (!iconFiles.isEmpty()) QApplication::setWindowIcon(QIcon(new IconFromFiles(iconFiles)));
    return owned;
}

}  // namespace kinlume
