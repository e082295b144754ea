#pragma once

// Start-up as seen from outside the program. With the environment variable
// KINLUME_QUIT_AFTER_FIRST_PAINT set, the program prints one line
//   first-paint <nanoseconds on the monotonic clock>
// as soon as its main window has been painted for the first time, and then
// quits. The start-up benchmark compares that moment with the moment it
// started the process, and counts the instructions run until the program
// asks to quit; the black-box tests use it to see that the window came up.
// Without the variable nothing is installed.

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <ctime>

#include "app/first_frame.h"

namespace kinlume::FirstPaintProbe {

// Installed after the window's own work for its first frame, so that it
// runs before that work.
inline void InstallIfAsked(QWidget* window) {
    if (qEnvironmentVariableIsEmpty("KINLUME_QUIT_AFTER_FIRST_PAINT")) return;
    AfterFirstFrame(window, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

}  // namespace kinlume::FirstPaintProbe
