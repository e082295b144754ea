#!/bin/bash
# Remakes the hicolor PNG icons from org.kinlume.Kinlume.svg.
# Run it again after every change to the SVG. Needs rsvg-convert
# (Debian package librsvg2-bin) or, failing that, ImageMagick's convert.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
svg="$here/org.kinlume.Kinlume.svg"

for size in 16 22 24 32 48 64 128 256; do
    dir="$here/hicolor/${size}x${size}/apps"
    png="$dir/org.kinlume.Kinlume.png"
    mkdir -p "$dir"
    if command -v rsvg-convert >/dev/null 2>&1; then
        rsvg-convert --width "$size" --height "$size" --output "$png" "$svg"
    else
        convert -background none -density 384 "$svg" -resize "${size}x${size}" -depth 8 "$png"
    fi
    echo "$png"
done
