#pragma once

#include <QPlainTextEdit>
#include <optional>
#include <string_view>

namespace kinlume {

class ClipboardGuard;

// A read-only, multi-line box for a profile paragraph, with a vertical
// scroll bar. Every change, click and mouse event asks the guard to clear
// copied profile text.
class ProfileBox : public QPlainTextEdit {
    Q_OBJECT
public:
    ProfileBox(const QString& objectName, ClipboardGuard& guard, QWidget* parent);
    // A text that was not found leaves the box as it was.
    void SetProfile(std::optional<std::string_view> text);
    // From now on a text given while the box is not on screen waits until
    // the box is shown (or ShowPendingProfile), so that it is laid out once,
    // at the box's real width. Whoever asks for this shows the box, or calls
    // ShowPendingProfile, before anyone looks at the text.
    void HoldTextUntilShown() { holdUntilShown_ = true; }
    // Puts a text that is still waiting into the box now.
    void ShowPendingProfile();
    // The box is designed `height` high; on a low screen it gives up height
    // down to four lines of text, and scrolls the rest.
    void SetFullHeight(int height);
    int FullHeight() const { return fullHeight_; }
    int LeastHeight() const;
    // Makes the box `height` high, within its least and full heights.
    void SetShownHeight(int height);
protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
private:
    void PlaceCursorAtStart();

    ClipboardGuard& guard_;
    std::optional<QString> pending_;
    bool holdUntilShown_ = false;
    bool cursorToStart_ = false;
    int fullHeight_ = 0;
};

}  // namespace kinlume
