#pragma once

// The floor for Kinlume's first frame: a plain main window that draws exactly
// the texts of Kinlume's first frame in the same fonts at the same places,
// over the same coloured backgrounds, and nothing else. No layouts and none
// of Kinlume's own code: every widget is placed where the record says, and
// each font is asked for by the family it resolved to.
//
// The record is written by Kinlume itself at its first paint (see
// app/first_frame_record.h), so the floor follows the frame as it changes.
// With pictures it also draws the four window pictures; the caller then
// makes the style's standard icons only once they are drawn, as Kinlume does.

#include <QMainWindow>
#include <QString>
#include <memory>

namespace kinlume {

// The window the record at `path` describes, sized as the frame was; null if
// the record cannot be read.
std::unique_ptr<QMainWindow> BuildFloorWindow(const QString& path, bool withPictures);

}  // namespace kinlume
