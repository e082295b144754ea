// The yardstick for Kinlume's first frame (bench/floor_window.h) as a program
// of its own, shown maximized and probed for its first paint as Kinlume is.
//
// Usage: texts_window --frame <record> [--with-pictures]
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstring>

#include "app/first_paint_probe.h"
#include "app/program_style.h"
#include "bench/floor_window.h"

int main(int argc, char* argv[]) {
    const char* record = nullptr;
    bool withPictures = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frame") == 0 && i + 1 < argc) record = argv[++i];
        if (std::strcmp(argv[i], "--with-pictures") == 0) withPictures = true;
    }
    if (!record) {
        std::fprintf(stderr, "usage: texts_window --frame <record> [--with-pictures]\n");
        return 2;
    }
    QApplication app(argc, argv);
    // Standard icons made only when drawn, as Kinlume makes them.
    if (withPictures) QApplication::setStyle(kinlume::CreateProgramStyle());
    const auto window = kinlume::BuildFloorWindow(QString::fromLocal8Bit(record), withPictures);
    if (!window) {
        std::fprintf(stderr, "texts_window: cannot read %s\n", record);
        return 2;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->availableGeometry());
    kinlume::FirstPaintProbe::InstallIfAsked(window.get());
    window->showMaximized();
    return QApplication::exec();
}
