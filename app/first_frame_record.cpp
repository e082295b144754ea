/*
 * Writes a plain-text record of what a window shows, in the line format the header lists.
 * WriteFirstFrameRecord writes the window, font and icon lines, then Record walks the widget tree
 * depth first, each parent before its children, which follows children() order. Small helpers
 * format places, fonts, colours and flag letters. RecordFirstFrameIfAsked ties the record to the
 * window's first paint, and only when the environment variable names a file.
 */
#include "app/first_frame_record.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextStream>
#include <QUrl>
#include <initializer_list>
#include <utility>

#include "app/first_frame.h"
#include "app/pictures.h"

namespace kinlume {

namespace {

// QUrl::toPercentEncoding encodes everything except unreserved characters, so tabs, spaces and
// newlines in a text cannot split a field or a line.
QString Encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString Place(const QWidget* widget, const QWidget* window) {
    // The place is taken relative to the window; a widget at (10, 20) inside a child at (100, 50)
    // is recorded at 110, 70.
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return QStringLiteral("%1\t%2\t%3\t%4").arg(at.x()).arg(at.y()).arg(widget->width()).arg(widget->height());
}

// The font by the family it resolved to, which is what a window asking for
// it directly would get.
QString FontOf(const QFont& font) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(Encoded(QFontInfo(font).family()))
        .arg(font.pointSizeF())
        .arg(font.weight())
        .arg(font.underline() ? 1 : 0);
}

QString Colour(const QWidget* widget, QPalette::ColorRole role) {
    // HexArgb gives "#AARRGGBB", so transparency shows in the record.
    return widget->palette().color(role).name(QColor::HexArgb);
}

// A widget's flags as one field: the letters of those that hold, or "-".
QString Flags(std::initializer_list<std::pair<bool, char>> flags) {
    // For example, a label that wraps but takes no focus gives "w"; with no flags it gives "-", so
    // the field is never empty.
    QString field;
    for (const auto& [holds, letter] : flags)
        if (holds) field += QLatin1Char(letter);
    return field.isEmpty() ? QStringLiteral("-") : field;
}

// Everything `widget` and its children draw, in the order they are painted.
void Record(const QWidget* widget, const QWidget* window, QTextStream& out) {
    // A hidden widget hides its whole subtree, so none of it is recorded.
    if (!widget->isVisible()) return;
    // For a menu bar only its visible entries are written, and its children are not visited.
    if (auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        for (const QAction* action : bar->actions())
            if (action->isVisible())
                out << "menu\t" << (action->isEnabled() ? "on" : "off") << '\t' << Encoded(action->text()) << '\n';
        return;
    }
    // The window's own background is skipped; only filled widgets inside it get fill lines.
    if (widget != window && widget->autoFillBackground())
        out << "fill\t" << Place(widget, window) << '\t' << Colour(widget, widget->backgroundRole()) << '\n';
    // A label with empty text writes no line, but its children are still visited below.
    if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
        out << "label\t" << Place(label, window) << '\t' << FontOf(label->font()) << '\t'
            << Colour(label, label->foregroundRole()) << '\t' << int(label->alignment()) << '\t'
            << Flags({{label->wordWrap(), 'w'}, {label->focusPolicy() != Qt::NoFocus, 'f'}}) << '\t'
            << Encoded(label->text()) << '\n';
    } else if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        // A button records three colours: its text, its face and the window colour behind it.
        out << "button\t" << Place(button, window) << '\t' << FontOf(button->font()) << '\t'
            << Colour(button, QPalette::ButtonText) << '\t' << Colour(button, QPalette::Button) << '\t'
            << Colour(button, QPalette::Window) << '\t'
            << Flags({{button->autoDefault(), 'd'}, {button->hasFocus(), 'k'}}) << '\t' << Encoded(button->text())
            << '\n';
    } else if (auto* picture = dynamic_cast<const Picture*>(widget)) {
        out << "picture\t" << Place(picture, window) << '\t' << Encoded(picture->source()) << '\n';
    }
    // Children are recorded after their parent, in children() order, and each is mapped to the
    // same window.
    for (const QObject* child : widget->children())
        if (child->isWidgetType()) Record(static_cast<const QWidget*>(child), window, out);
}

}  // namespace

bool WriteFirstFrameRecord(const QWidget* window, const QString& path) {
    QFile file(path);
    // Truncate replaces any earlier record at the same path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    out << "window\t" << window->width() << '\t' << window->height() << '\t' << Encoded(window->windowTitle())
        << '\n';
    const QFont font = QApplication::font();
    // The application-wide font comes out as the family it resolved to, plus its point size.
    out << "font\t" << Encoded(QFontInfo(font).family()) << '\t' << font.pointSizeF() << '\n';
    // Where the window's title bar is part of the frame (Qt draws it on
    // Wayland), so is the icon in it.
    if (!window->windowIcon().isNull())
        for (const int size : ProgramIconSizes())
            out << "icon\t" << size << '\t' << Encoded(ProgramIconFile(size)) << '\n';
    // The window is passed as both the widget and the frame of reference, so its own fill is
    // skipped.
    Record(window, window, out);
    out.flush();
    // The stream is flushed first so that any write failure shows up in the file's error state.
    return file.error() == QFileDevice::NoError;
}

void RecordFirstFrameIfAsked(QWidget* window) {
    // An unset or empty variable installs nothing.
    const QString path = qEnvironmentVariable("KINLUME_FIRST_FRAME_RECORD");
    if (path.isEmpty()) return;
    // The window pointer and path are captured by value; the watcher in first_frame.h calls
    // nothing if the window goes first.
    AfterFirstFrame(window, [window, path] {
        if (!WriteFirstFrameRecord(window, path)) qWarning("Cannot write the first frame to %s", qPrintable(path));
    });
}

}  // namespace kinlume
