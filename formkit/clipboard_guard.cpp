#include "formkit/clipboard_guard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kinlume {

const QString ClipboardGuard::kProfileTextFormat = QStringLiteral("application/x-kinlume-profile-text");

ClipboardGuard::ClipboardGuard(QObject* parent) : QObject(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            [this](QClipboard::Mode mode) { ClipboardChanged(mode); });
}

namespace {

// The offscreen platform keeps its clipboard inside the process, where it is
// always ours although it never says so.
bool OwnsClipboard(const QClipboard* clipboard, QClipboard::Mode mode) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return true;
    return mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
}

}  // namespace

void ClipboardGuard::ClipboardChanged(int mode) {
    if (mode != QClipboard::Clipboard && mode != QClipboard::Selection) return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const auto clipboardMode = static_cast<QClipboard::Mode>(mode);
    // Only our own data is looked at, so this never waits on another program.
    bool ours = false;
    if (OwnsClipboard(clipboard, clipboardMode)) {
        const QMimeData* data = clipboard->mimeData(clipboardMode);
        ours = data && data->hasFormat(kProfileTextFormat);
    }
    holdsProfileText_[static_cast<std::size_t>(mode)] = ours;
}

void ClipboardGuard::ClearProfileText() {
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        auto& holds = holdsProfileText_[static_cast<std::size_t>(mode)];
        if (!holds) continue;
        holds = false;
        QGuiApplication::clipboard()->clear(mode);
    }
}

}  // namespace kinlume
