#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

class QComboBox;
class QPushButton;
class QStyle;

namespace kinlume {

class MessageBoxes;

// Sizes are designed in twips (1/1440 inch) and shown at the screen's
// logical resolution.
int TwipsToPixels(int twips, const QWidget* onScreenOf);

// The program's icon, drawn for every size the desktop asks for, so that it
// stays sharp on screens with more pixels per point.
QIcon ProgramIcon();

// One of the window pictures, a square of `side` pixels at the screen's
// logical resolution. It is drawn from the PNG made for ordinary screens
// (`<base>.png`) or for double-density ones (`<base>@2x.png`), whichever
// is nearer, and scaled smoothly to the screen's exact density.
class Picture final : public QWidget {
public:
    Picture(const QString& objectName, const QString& base, int side, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString base_;
    QPixmap drawn_;
};

// The platform's style, except that its standard icons (such as the menu
// bar's overflow arrow) are read only when first drawn. Reading one at once
// makes Qt load every image plugin it has to find out which can read it,
// which costs start-up time and memory for icons that are rarely seen.
QStyle* CreateProgramStyle();

// The program's typeface: Verdana where installed, a close sans otherwise.
QFont ProgramFont(qreal pointSize, bool bold = false);

namespace colours {
inline const QColor kBand{192, 192, 255};
inline const QColor kDarkGreen{0, 64, 0};
inline const QColor kLightGrey{192, 192, 192};
inline const QColor kLinkBlue{0, 0, 192};
inline const QColor kCyan{0, 255, 255};
}  // namespace colours

// Gives a widget a solid background colour of its own.
void FillBackground(QWidget* widget, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);

// Sets the keyboard focus order of the widgets, first to last.
void SetTabOrder(std::initializer_list<QWidget*> widgets);

// Looks a text up and shows it as a QString.
QString ToQString(std::string_view text);

// Reports clicks and pointer moves over a widget and keeps them from
// reaching the widget behind it.
class PointerWatcher : public QObject {
    Q_OBJECT
public:
    explicit PointerWatcher(QWidget* watched, bool handPointer);
signals:
    void clicked();
    void mouseMoved();
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
private:
    bool pressed_ = false;
};

// A label that can be clicked; pointer moves over it stop at the label.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, const QString& text, QWidget* parent, bool handPointer = true);
signals:
    void clicked();
    void mouseMoved();
};

// A plain frame that can be clicked and reports pointer moves over its
// background.
class PointerFrame : public QFrame {
    Q_OBJECT
public:
    PointerFrame(const QString& objectName, QWidget* parent);
signals:
    void clicked();
    void mouseMoved();
};

// The co-branding offer and the fully branded offer share one spot on the
// main window and on every test form; only the label in front is seen and
// can be clicked. A width of 0 lets the spot take the room it is given.
enum class BrandInFront { FullBrand, CoBrand };
QWidget* CreateBrandSpot(QWidget* parent, BrandInFront front, int width);

// A name box: typed letters become capitals, blanks pass, anything else is
// refused with a message. Pasted and dropped text goes through the same
// filter.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    NameBox(const QString& objectName, MessageBoxes& messages, QWidget* parent);
    // Inserts text that arrives in one piece (paste, drop), filtered; the
    // message is shown once when anything was removed.
    void InsertFiltered(const QString& text);
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
private:
    QString Filtered(const QString& text, bool* refused) const;
    MessageBoxes& messages_;
};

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
};

}  // namespace kinlume
