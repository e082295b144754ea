// The yardstick for Kinlume's start-up: a bare Qt Widgets program with a main
// window holding an empty multiple-document area, shown maximized like
// Kinlume's own main window and probed for its first paint in the same way.
// With --with-text it also shows one line of text above the area, which is
// what it costs to load a font at all; the benchmark prints that for
// information.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>

#include "app/first_paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    if (QCoreApplication::arguments().contains(QStringLiteral("--with-text")))
        window.setMenuWidget(new QLabel(QStringLiteral("One line of text"), &window));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    kinlume::FirstPaintProbe::InstallIfAsked(&window);
    window.showMaximized();
    return QApplication::exec();
}
