#pragma once

// What the main window's first frame shows, written down for the start-up
// benchmark's yardstick: a window that draws the same texts in the same
// fonts at the same places, and nothing else. Reading them off the real
// frame keeps the yardstick from drifting when the frame changes.
//
// One line per thing drawn, fields separated by tabs, texts percent-encoded:
//   window   <width> <height> <title>
//   font     <family> <point size>                      the program's font
//   icon     <size> <resource path>                     the window's icon at one size
//   menu     <on|off> <title>                           a menu bar entry
//   fill     <x> <y> <width> <height> <colour>          a filled background
//   label    <x> <y> <width> <height> <font> <colour> <alignment> <flags> <text>
//   button   <x> <y> <width> <height> <font> <colour> <button colour>
//            <background colour> <flags> <text>   (its frame is drawn from both)
//   picture  <x> <y> <width> <height> <resource path>
// where <font> is "<family> <point size> <weight> <underline>" with the
// family the font resolved to, and <flags> holds "w" for word wrap and "f"
// for a label that can take the focus (laid out as a document), or "d" for
// a button that Enter presses (drawn with room for a default frame) and "k"
// for the button that has the keyboard focus (drawn with its focus frame).

#include <QString>

class QWidget;

namespace kinlume {

// Writes the frame of `window` as it is now to `path`; false if it cannot.
bool WriteFirstFrameRecord(const QWidget* window, const QString& path);

// With the environment variable KINLUME_FIRST_FRAME_RECORD naming a file,
// writes the frame of `window` there right after its first paint, before any
// work that waits for that paint. Installed last, so that it runs first.
void RecordFirstFrameIfAsked(QWidget* window);

}  // namespace kinlume
