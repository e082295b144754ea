/*
 * Supplies the shell's shared widget helpers: a program icon and style whose pictures are read
 * only when first drawn, a square picture that reads a plain or "@2x" PNG to suit the screen, and
 * small font, colour, tab-order and unit helpers. PointerWatcher turns left presses and releases
 * on a widget into a clicked signal; LinkLabel, PointerFrame and the brand spot are built on it.
 * NameBox runs typed, pasted, middle-clicked, dropped and context-menu text through FilterNameKey
 * and informs the user when something is refused. ClipboardGuard tracks, per clipboard mode,
 * whether the clipboard holds text this program copied out of a ProfileBox, marked by its own MIME
 * format. ProfileBox asks the guard to clear that text whenever its text changes or the mouse acts
 * on it, and can keep a new profile pending until it is shown.
 */
#include "shell/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocumentFragment>
#include <algorithm>

#include "shell/platform_services.h"
#include "shell/web_links.h"
#include "signs/person_entry.h"

namespace kinlume {

namespace {
// Read as Latin-1 with the view's explicit length, so the message needs no terminator.
const QString kOnlyLetters = QString::fromLatin1(kOnlyLettersMessage.data(),
                                                 static_cast<qsizetype>(kOnlyLettersMessage.size()));
}

// There are 1440 twips to an inch: at 96 dpi, 1440 twips give 96 pixels and 15 twips give 1. With
// no widget the primary screen is used, and with no screen at all 96 dpi is assumed.
int TwipsToPixels(int twips, const QWidget* onScreenOf) {
    const QScreen* screen = onScreenOf ? onScreenOf->screen() : QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

namespace {

// Reads one of the program's own PNG pictures. Left to guess the format, Qt
// would load every image plugin it has to ask which of them can read it.
QPixmap ReadPng(const QString& file) {
    QImageReader reader(file, "png");
    // With detection off only the PNG reader is tried; a file it cannot read gives a null image
    // and so a null pixmap.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The program's icon comes drawn at these sizes; each is read only when a
// picture of about that size is first asked for, so that start-up reads
// none of them unless the platform wants one.
constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The smallest drawn size covering the larger side is used: a 40x30 request reads the 48
        // picture; anything above 256 reads the 256 one and scales it up.
        const int wanted = std::max(size.width(), size.height());
        const auto drawn = std::find_if(kIconSizes.begin(), kIconSizes.end(), [wanted](int s) { return s >= wanted; });
        const int source = drawn == kIconSizes.end() ? kIconSizes.back() : *drawn;
        // The key holds the requested size and the mode, not the source size; the icon state is
        // ignored throughout.
        const QString key = QStringLiteral("kinlume-icon-%1-%2-%3").arg(size.width()).arg(size.height()).arg(mode);
        QPixmap result;
        if (QPixmapCache::find(key, &result)) return result;
        result = ReadPng(QStringLiteral(":/icons/hicolor/%1x%1/apps/org.kinlume.Kinlume.png").arg(source));
        // The drawings are square, so keeping the aspect ratio fits them inside the request: 40x30
        // asked for gives a 30x30 picture.
        if (result.size() != size) result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Disabled, active and selected pictures are derived from the normal one by the
        // application style, using the application palette.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        QPixmapCache::insert(key, result);
        return result;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The rect is in logical pixels; asking for rect size times the pixel ratio keeps the
        // picture sharp, e.g. a 16x16 rect at ratio 2 reads the 32 drawing, and setting the ratio
        // makes drawPixmap fit it back into the rect.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }
    // The same eight square sizes are reported for every mode and state.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : kIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }
    // The engine keeps no state of its own, so a clone is simply a new engine; pictures are shared
    // through QPixmapCache.
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

// Asks the style for one of its standard icons when a picture of it is
// first wanted.
class DeferredIconEngine final : public QIconEngine {
public:
    // Style and widget are watched pointers: if the style is gone when the icon is first needed
    // the icon is empty, and a destroyed widget is passed on as null.
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The copy gets only the inputs, not an icon already resolved, and asks the style again on its
    // first use.
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, which_, widget_); }

private:
    // Resolved on the first call of any of the four overrides and kept for every later one; no
    // style option is passed.
    const QIcon& Icon() {
        if (!icon_) icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon();
        return *icon_;
    }
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        // An icon that depends on a passing option is made at once.
        if (option) return QProxyStyle::standardIcon(which, option, widget);
        // Without an option the icon is deferred: the wrapped style is asked only once a picture,
        // size or paint is wanted.
        return QIcon(new DeferredIconEngine(baseStyle(), which, widget));
    }
};

}  // namespace

// Each call makes a fresh icon and engine; the pictures behind it come from the shared pixmap
// cache.
QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

// A new style object is returned; the caller becomes its owner.
QStyle* CreateProgramStyle() { return new ProgramStyle; }

Picture::Picture(const QString& objectName, const QString& base, int side, QWidget* parent)
    : QWidget(parent), base_(base) {
    setObjectName(objectName);
    // Square, in logical pixels.
    setFixedSize(side, side);
}

void Picture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    // The file is read again only when the size or the pixel ratio changes, e.g. on a move to a
    // screen with another scale; other repaints reuse drawn_.
    if (drawn_.size() != wanted || drawn_.devicePixelRatio() != ratio) {
        // Any ratio above 1 reads the "@2x" file: a 32-pixel picture at ratio 1.5 wants 48x48
        // device pixels, so the @2x picture is scaled down to 48x48.
        const QPixmap source = ReadPng(base_ + (ratio > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
        drawn_ = source.size() == wanted ? source
                                         : source.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        drawn_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

QFont ProgramFont(qreal pointSize, bool bold) {
    QFont font;
    // The first of these families present on the system is used.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void FillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill the widget would not paint the Window colour behind itself.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // Both roles are set so that labels and buttons alike take the colour.
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// Each widget is chained to the next: {a, b, c} sets a before b and b before c; an empty list or a
// single widget changes nothing.
void SetTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QString ToQString(std::string_view text) {
    // The explicit length means the view need not end in a terminator.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The watcher is the widget's child, so it is deleted with it; tracking makes moves arrive with no
// button held.
PointerWatcher::PointerWatcher(QWidget* watched, bool handPointer) : QObject(watched) {
    watched->setMouseTracking(true);
    if (handPointer) watched->setCursor(Qt::PointingHandCursor);
    watched->installEventFilter(this);
}

// Presses, releases and moves are consumed, so the watched widget never sees them; all other
// events pass through.
bool PointerWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Any press resets the flag, so a right press after a left one cancels the pending
            // click.
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click needs a left press followed by a left release inside the widget's own rect;
            // releasing outside cancels it, and every release clears the flag.
            const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                               static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click) emit clicked();
            return true;
        }
        case QEvent::MouseMove:
            emit mouseMoved();
            return true;
        default:
            return false;
    }
}

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent, bool handPointer)
    : QLabel(text, parent) {
    setObjectName(objectName);
    // The watcher's signals are forwarded as the label's own.
    auto* watcher = new PointerWatcher(this, handPointer);
    connect(watcher, &PointerWatcher::clicked, this, &LinkLabel::clicked);
    connect(watcher, &PointerWatcher::mouseMoved, this, &LinkLabel::mouseMoved);
}

PointerFrame::PointerFrame(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    auto* watcher = new PointerWatcher(this, false);
    connect(watcher, &PointerWatcher::clicked, this, &PointerFrame::clicked);
    connect(watcher, &PointerWatcher::mouseMoved, this, &PointerFrame::mouseMoved);
}

// Both labels sit in the same grid cell and the chosen one is raised; a width above zero fixes
// both labels' width for wrapping, otherwise the layout decides.
QWidget* CreateBrandSpot(QWidget* parent, BrandInFront front, int width) {
    auto* spot = new QWidget(parent);
    auto* stack = new QGridLayout(spot);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* coBrand = new LinkLabel(QStringLiteral("lblCobrand"), kCoBrandOfferText, spot);
    auto* fullBrand = new LinkLabel(QStringLiteral("lblFullBrand"), kFullBrandOfferText, spot);
    for (LinkLabel* label : {coBrand, fullBrand}) {
        label->setFont(ProgramFont(8.25));
        label->setWordWrap(true);
        if (width > 0) label->setFixedWidth(width);
        SetTextColour(label, colours::kLinkBlue);
        // The label in front hides the one behind it completely.
        FillBackground(label, colours::kBand);
        stack->addWidget(label, 0, 0);
    }
    (front == BrandInFront::CoBrand ? coBrand : fullBrand)->raise();
    // Each label opens its own information when clicked, whichever is in front.
    QObject::connect(coBrand, &LinkLabel::clicked, spot, [] { GoToCoBrandInfo(); });
    QObject::connect(fullBrand, &LinkLabel::clicked, spot, [] { GoToFullBrandInfo(); });
    return spot;
}

NameBox::NameBox(const QString& objectName, MessageBoxes& messages, QWidget* parent)
    : QLineEdit(parent), messages_(messages) {
    setObjectName(objectName);
}

// Works on code points: each one FilterNameKey passes is kept as its replacement, and *refused is
// set as soon as any code point is rejected or passes as CR or Backspace.
QString NameBox::Filtered(const QString& text, bool* refused) const {
    QString kept;
    *refused = false;
    for (const char32_t code : text.toUcs4()) {
        const auto passed = FilterNameKey(code);
        // Enter and Backspace mean nothing inside a pasted piece of text.
        if (passed && *passed != U'\r' && *passed != U'\b')
            kept.append(QChar(static_cast<char16_t>(*passed)));
        else
            *refused = true;
    }
    return kept;
}

void NameBox::InsertFiltered(const QString& text) {
    bool refused = false;
    const QString kept = Filtered(text, &refused);
    // Kept text goes in at the cursor; the message is shown once per insertion however many
    // characters were refused.
    if (!kept.isEmpty()) insert(kept);
    if (refused) messages_.Inform(this, kOnlyLetters);
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    // The paste shortcut is taken here so clipboard text goes through the filter rather than
    // straight into the box.
    if (event->matches(QKeySequence::Paste)) {
        InsertFiltered(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString text = event->text();
    // Shortcuts, keys that type nothing and control characters go to the line edit, so editing
    // keys such as arrows and Backspace behave as usual.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool typesNothing = text.isEmpty() || text.at(0).category() == QChar::Other_Control;
    if (shortcut || typesNothing) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A typed character: letters go in as capitals, anything else is refused.
    event->accept();
    // Characters before a refused one have already been inserted; the first refused one stops the
    // rest and shows the message.
    for (const char32_t code : text.toUcs4()) {
        const auto passed = FilterNameKey(code);
        if (!passed) {
            messages_.Inform(this, kOnlyLetters);
            return;
        }
        insert(QString(QChar(static_cast<char16_t>(*passed))));
    }
}

void NameBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X11 selection.
    QClipboard* clipboard = QApplication::clipboard();
    // Only where the platform has a selection and the box is editable; otherwise the line edit
    // handles the release.
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        // The cursor moves to the click point first, so the text lands where the button was
        // released.
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        InsertFiltered(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameBox::dropEvent(QDropEvent* event) {
    // Drops carrying no text are turned away.
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    // Moving text within the box itself needs no filter: it is already clean.
    if (event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    InsertFiltered(event->mimeData()->text());
    // Reported as a copy, since the box inserted a filtered copy of the text rather than the
    // dragged text itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The box takes the focus after a drop, as it would after typing.
    setFocus(Qt::OtherFocusReason);
}

void NameBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The menu is freed when closed, since popup does not wait for it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // The paste entry is found by its object name; its default connection is cut and replaced
        // by a filtered paste of the clipboard.
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { InsertFiltered(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

// Marks clipboard data copied out of a profile box; ClipboardGuard looks for it.
const QString ClipboardGuard::kProfileTextFormat = QStringLiteral("application/x-kinlume-profile-text");

ClipboardGuard::ClipboardGuard(QObject* parent) : QObject(parent) {
    // Every clipboard change, of any mode, is checked.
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
    // Only the clipboard and the selection are tracked, in holdsProfileText_ indexed by the mode's
    // value; other modes are ignored.
    if (mode != QClipboard::Clipboard && mode != QClipboard::Selection) return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const auto clipboardMode = static_cast<QClipboard::Mode>(mode);
    // Only our own data is looked at, so this never waits on another program.
    bool ours = false;
    // When another program owns the clipboard the flag is simply cleared, without reading that
    // program's data.
    if (OwnsClipboard(clipboard, clipboardMode)) {
        const QMimeData* data = clipboard->mimeData(clipboardMode);
        ours = data && data->hasFormat(kProfileTextFormat);
    }
    holdsProfileText_[static_cast<std::size_t>(mode)] = ours;
}

// Only modes flagged as holding profile text are cleared, so text the user copied from elsewhere
// is left alone.
void ClipboardGuard::ClearProfileText() {
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        auto& holds = holdsProfileText_[static_cast<std::size_t>(mode)];
        if (!holds) continue;
        holds = false;
        QGuiApplication::clipboard()->clear(mode);
    }
}

ProfileBox::ProfileBox(const QString& objectName, ClipboardGuard& guard, QWidget* parent)
    : QPlainTextEdit(parent), guard_(guard) {
    setObjectName(objectName);
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long words with no break are split anywhere rather than needing a horizontal scroll bar.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tracking on the viewport makes plain hover moves reach mouseMoveEvent too.
    viewport()->setMouseTracking(true);
    // Any change of the box's text drops profile text it left on the clipboard.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { guard_.ClearProfileText(); });
}

void ProfileBox::SetProfile(std::optional<std::string_view> text) {
    // Without a value the shown text and any pending one stay as they are.
    if (!text) return;
    // Paragraphs are separated by CR LF in the tables; the box wants LF.
    QString shown = ToQString(*text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pending_ = std::move(shown);
    // Shown at once unless the box holds text until shown and is hidden; then showEvent shows it,
    // and a later call before that replaces the pending text.
    if (!holdUntilShown_ || isVisible()) ShowPendingProfile();
}

void ProfileBox::ShowPendingProfile() {
    if (!pending_) return;
    // Straight into the document: the box's own setPlainText would also
    // move the cursor and scroll to it, laying the text out a second time.
    document()->setPlainText(*pending_);
    pending_.reset();
    // The text shows from its start. The cursor follows there once the box
    // is entered: placing it now would lay the text out a second time.
    cursorToStart_ = true;
    // A box that already has focus gets no focus-in event, so the cursor is placed now.
    if (hasFocus()) PlaceCursorAtStart();
}

void ProfileBox::PlaceCursorAtStart() {
    // Done only once for each new text, so later focus-ins keep the user's cursor.
    if (!cursorToStart_) return;
    cursorToStart_ = false;
    setTextCursor(QTextCursor(document()));
}

void ProfileBox::focusInEvent(QFocusEvent* event) {
    // Placed before the base handler takes the focus.
    PlaceCursorAtStart();
    QPlainTextEdit::focusInEvent(event);
}

void ProfileBox::showEvent(QShowEvent* event) {
    ShowPendingProfile();
    QPlainTextEdit::showEvent(event);
}

// Each mouse action, after the editor has handled it, drops profile text this program left on the
// clipboard or the selection; with tracking on, even a hover move does so.
void ProfileBox::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    guard_.ClearProfileText();
}

void ProfileBox::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    guard_.ClearProfileText();
}

void ProfileBox::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    guard_.ClearProfileText();
}

void ProfileBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    guard_.ClearProfileText();
}

QMimeData* ProfileBox::createMimeDataFromSelection() const {
    // The editor's own data lists a fixed set of formats, so the text goes
    // into plain data that can carry the profile mark.
    auto* data = new QMimeData;
    // Only plain text of the selection is carried, and the mark lets ClipboardGuard recognise it;
    // the caller takes the new data.
    data->setText(textCursor().selection().toPlainText());
    data->setData(ClipboardGuard::kProfileTextFormat, QByteArray("1"));
    return data;
}

}  // namespace kinlume
