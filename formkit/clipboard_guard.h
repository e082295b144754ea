#pragma once

#include <QObject>
#include <array>

namespace kinlume {

// Keeps the readings' texts from being copied out of the program without
// touching anything else on the clipboard: it remembers whether what the
// clipboard (or the X11 selection) holds was taken from a profile box, and
// empties it only then.
class ClipboardGuard : public QObject {
    Q_OBJECT
public:
    explicit ClipboardGuard(QObject* parent = nullptr);
    static const QString kProfileTextFormat;
    // Cheap: no clipboard round trip unless profile text is held.
    void ClearProfileText();
private:
    void ClipboardChanged(int mode);
    std::array<bool, 2> holdsProfileText_{false, false};
};

}  // namespace kinlume
