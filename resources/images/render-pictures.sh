#!/bin/bash
# Remakes the window pictures (PNG, for ordinary and double-density
# screens) from their SVG drawings. Run it again after every change to an
# SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# name and side in pixels at 96 dots per inch (half an inch for the
# chooser band's pictures, an inch for the About box's)
for entry in picture2:48 picture3:48 picture4:48 picture5:48 about:96; do
    name=${entry%%:*}
    side=${entry##*:}
    rsvg-convert --width "$side" --height "$side" --output "$here/$name.png" "$here/$name.svg"
    rsvg-convert --width $((side * 2)) --height $((side * 2)) --output "$here/$name@2x.png" "$here/$name.svg"
    echo "$here/$name.png $here/$name@2x.png"
done
