#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/about_box.h"
#include "app/first_frame.h"
#include "app/main_caption.h"
#include "app/pictures.h"
#include "app/reading_catalogue.h"
#include "formkit/accessibility_events.h"
#include "formkit/bands.h"
#include "formkit/clipboard_guard.h"
#include "formkit/form_reserve.h"
#include "formkit/help_menus.h"
#include "formkit/link_label.h"
#include "formkit/look.h"
#include "formkit/mnemonic_keys.h"
#include "formkit/pointer_frame.h"
#include "formkit/reading_form.h"
#include "formkit/web_links.h"
#include "formkit/window_accessible.h"

namespace kinlume {

namespace {

// How long after the main window's first frame the reading forms are made in
// reserve: long enough for the desktop to have shown it, short enough to be
// done before the user can reach a button.
constexpr int kFirstReserveDelayMs = 150;

struct CaptionLook {
    int index;
    const char* text;
    QColor colour;
    qreal pointSize;
};

const QColor kMagenta{255, 0, 255};

// The welcome panel's captions from top to bottom; the index is each label's
// identity (3, 4 and 5 open the readings, see kReadingCatalogue).
const std::array<CaptionLook, 7> kCaptions{{
    {0, "Welcome to Kinlume", kMagenta, 12},
    {1,
     "Welcome to Kinlume. Take the test today and know the kind of relationship you share with your friends, "
     "parents, brothers and sisters. Maybe knowing more about each other will help you get along better with "
     "each other.",
     Qt::white, 8.25},
    {2, "Kinlume comprises of the following softwares", kMagenta, 12},
    {7, "Click on any one of the following softwares of your choice for a reading", Qt::white, 12},
    {3, "Friendship Compatibility Test", QColor(255, 255, 0), 12},
    {4, "Parent Compatibility Test", kMagenta, 12},
    {5, "Sibling Compatibility Test", QColor(0, 255, 0), 12},
}};

// The reading that a welcome caption opens, if any.
std::optional<Reading> ReadingOfCaption(int index) {
    for (Reading reading : kAllReadings)
        if (CatalogueEntry(reading).welcomeCaption == index) return reading;
    return std::nullopt;
}

QPushButton* CreateGreyButton(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setProperty("caption", caption);
    button->setFont(ProgramFont(8.25, true));
    MakeGreyButton(button);
    // Enter presses the focused button, as Space does; outside a dialog Qt
    // leaves that off.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

MainWindow::MainWindow(ReadingsState& state, MessageBoxes& messages, QWidget* parent)
    : QMainWindow(parent), clipboardGuard_(new ClipboardGuard(this)), services_{messages, *clipboardGuard_, *this} {
    InstallWindowAccessibility();
    InstallAccessibilityEventFilters();
    InstallMnemonicKeys();
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(kMainCaption);
    for (Reading reading : kAllReadings) {
        const auto make = CatalogueEntry(reading).makeInputForm;
        inputReserves_[ReadingIndex(reading)] =
            std::make_unique<FormReserve>(*this, [this, make, &state] { return make(services_, state); });
    }
    createActions();
    createMenus();

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createBanner());
    layout->addWidget(createChooser());

    // The welcome panel lies over the area where the reading forms appear.
    auto* area = new QWidget(centre);
    auto* areaLayout = new QGridLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    mdiArea_ = new QMdiArea(area);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(colours::kDarkGreen);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Forms are fitted to the area whenever it changes size.
    mdiArea_->viewport()->installEventFilter(this);
    areaLayout->addWidget(mdiArea_, 0, 0);
    areaLayout->addWidget(createWelcomePanel(), 0, 0);
    welcomePanel_->raise();
    layout->addWidget(area, 1);

    layout->addWidget(createCoBrandBand());
    setCentralWidget(centre);
    chooserButtons_.front()->setFocus(Qt::OtherFocusReason);
    // Taken now, before any reading form brings links of its own.
    AfterFirstFrame(this, [this, links = findChildren<LinkLabel*>()] { StartWorkAfterFirstFrame(links); });
}

MainWindow::~MainWindow() = default;

void MainWindow::createActions() {
    exitAction_ = new QAction(QStringLiteral("E&xit"), this);
    exitAction_->setObjectName(QStringLiteral("mnuExit"));
    connect(exitAction_, &QAction::triggered, this, &MainWindow::close);
    // F10 opens the menu bar, as in other desktop programs.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("openMenuBar"));
    menuKey->setShortcut(Qt::Key_F10);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, &MainWindow::openMenuBar);
}

void MainWindow::createMenus() {
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(exitAction_);
    AddHelpMenus(menuBar(), this, kMainWindowMenus, [this] { ShowAboutBox(); });
}

QWidget* MainWindow::createBanner() {
    auto* band = new PointerFrame(QStringLiteral("Picture6"), this);
    FillBackground(band, colours::kBand);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(0, TwipsToPixels(60, this), 0, TwipsToPixels(60, this));
    auto* banner = new LinkLabel(QStringLiteral("lblTarnwickBanner"), kMainBannerText, band);
    banner->setFont(ProgramFont(9.75, true));
    // Unlike the other links, the banner can take the focus from the start:
    // a label that can is laid out as a document, which sets this line a
    // pixel lower than plain text, where it has always been.
    banner->setFocusPolicy(Qt::TabFocus);
    SetTextColour(banner, colours::kLinkBlue);
    layout->addWidget(banner, 0, Qt::AlignCenter);
    connect(band, &PointerFrame::clicked, this, GoToHomePage);
    connect(banner, &LinkLabel::clicked, this, GoToHomePage);
    return band;
}

QWidget* MainWindow::createChooser() {
    QFrame* band = CreateBand(QStringLiteral("Picture1"), this);
    auto* layout = new QHBoxLayout(band);
    const int pictureSize = TwipsToPixels(720, this);
    auto addPicture = [&](const char* name, const QString& base) {
        layout->addWidget(new Picture(QLatin1String(name), base, pictureSize, band));
    };
    addPicture("Picture2", QStringLiteral(":/images/picture2"));
    addPicture("Picture3", QStringLiteral(":/images/picture3"));
    layout->addStretch(1);

    auto* container = new QFrame(band);
    container->setObjectName(QStringLiteral("picButtonContainer"));
    auto* buttons = new QHBoxLayout(container);
    for (Reading reading : kAllReadings) {
        auto* button = CreateGreyButton(QStringLiteral("cmdSelectOption_%1").arg(ReadingIndex(reading)),
                                        QLatin1String(CatalogueEntry(reading).chooserCaption), container);
        button->setMinimumHeight(TwipsToPixels(495, this));
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
        bandButtons_.push_back(button);
        chooserButtons_[ReadingIndex(reading)] = button;
        connect(button, &QPushButton::clicked, this, [this, reading] { ChooseReading(reading); });
    }
    layout->addWidget(container);
    layout->addStretch(1);
    addPicture("Picture4", QStringLiteral(":/images/picture4"));
    addPicture("Picture5", QStringLiteral(":/images/picture5"));
    return band;
}

QWidget* MainWindow::createWelcomePanel() {
    auto* panel = new PointerFrame(QStringLiteral("picMain"), this);
    FillBackground(panel, colours::kDarkGreen);
    connect(panel, &PointerFrame::mouseMoved, this, &MainWindow::welcomePanelHovered);
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(TwipsToPixels(180, this));
    layout->addStretch(1);
    for (const CaptionLook& look : kCaptions) {
        const bool opensReading = ReadingOfCaption(look.index).has_value();
        auto* label = new LinkLabel(QStringLiteral("lblCaption_%1").arg(look.index), QLatin1String(look.text),
                                    panel, opensReading);
        label->setFont(ProgramFont(look.pointSize, true));
        SetTextColour(label, look.colour);
        label->setAlignment(Qt::AlignCenter);
        if (look.index == 1) {
            label->setWordWrap(true);
            label->setFixedWidth(TwipsToPixels(9600, this));
            // A centred label does not grow for its wrapped lines by itself.
            label->setMinimumHeight(label->heightForWidth(label->width()));
        }
        layout->addWidget(label, 0, Qt::AlignHCenter);
        captions_[static_cast<std::size_t>(look.index)] = label;
        const int index = look.index;
        connect(label, &LinkLabel::clicked, this, [this, index] { captionClicked(index); });
        connect(label, &LinkLabel::mouseMoved, this, [this, index] { captionHovered(index); });
    }
    layout->addStretch(2);
    welcomePanel_ = panel;
    return panel;
}

QWidget* MainWindow::createCoBrandBand() {
    QFrame* band = CreateBand(QStringLiteral("PicCoBrand"), this);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(TwipsToPixels(120, this), TwipsToPixels(60, this), TwipsToPixels(120, this),
                               TwipsToPixels(60, this));
    QWidget* spot = CreateBrandSpot(band, BrandInFront::FullBrand, 0);
    // The co-branding line behind the full offer is shorter than it, so takes
    // no room of its own: hidden, it is not laid out for nothing.
    spot->findChild<LinkLabel*>(QStringLiteral("lblCobrand"))->hide();
    layout->addWidget(spot, 1);
    layout->addSpacing(TwipsToPixels(480, this));

    auto* exitButton = CreateGreyButton(QStringLiteral("cmdMdiExit"), QStringLiteral("&Exit"), band);
    exitButton->setMinimumSize(TwipsToPixels(1215, this), TwipsToPixels(495, this));
    layout->addWidget(exitButton);
    bandButtons_.push_back(exitButton);
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::close);
    return band;
}

// The bar of the window the user is in: the reading form's while one is on
// show (the main window's own bar is hidden then), else the main window's.
void MainWindow::openMenuBar() {
    ReadingForm* form = ShownForm();
    OpenFirstMenu(form ? form->MenuBar() : menuBar());
}

ReadingForm* MainWindow::ShownForm() const {
    for (const QPointer<ReadingForm>& form : loadedForms_)
        if (form && !form->isUnloading() && form->isVisible()) return form;
    return nullptr;
}

void MainWindow::captionClicked(int index) { ChooseReading(ReadingOfCaption(index)); }

void MainWindow::captionHovered(int index) {
    if (!ReadingOfCaption(index)) return;
    LinkLabel* label = captions_[static_cast<std::size_t>(index)];
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

void MainWindow::welcomePanelHovered() {
    // Caption 7, the instruction, is left as it is: it is never underlined.
    for (int index = 0; index <= 5; ++index) {
        LinkLabel* label = captions_[static_cast<std::size_t>(index)];
        if (!label->font().underline()) continue;
        QFont font = label->font();
        font.setUnderline(false);
        label->setFont(font);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    EndProgram();
}

void MainWindow::StartWorkAfterFirstFrame(const QList<LinkLabel*>& links) {
    // A label that takes the focus lays its text out as a rich-text document,
    // which the first frame can do without: it looks the same.
    LetTabReachLinks(links);
    // The input forms are made in reserve a moment after the first frame,
    // while the user is still reading it.
    for (const auto& reserve : inputReserves_) reserve->RefillSoon(kFirstReserveDelayMs);
}

void MainWindow::ChooseReading(std::optional<Reading> reading) {
    // A button's animated click can land after the program has begun to end.
    if (ending_) return;
    UnloadAllForms();
    if (!reading) return;
    FormReserve& reserve = *inputReserves_[ReadingIndex(*reading)];
    ReadingForm* form = reserve.Take();
    LoadForm(form);
    form->ShowForm();
    reserve.RefillAfterPaint(form);
}

void MainWindow::UnloadAllForms() {
    std::vector<QPointer<ReadingForm>> forms = loadedForms_;
    std::stable_sort(forms.begin(), forms.end(), [](const QPointer<ReadingForm>& a, const QPointer<ReadingForm>& b) {
        return a && b && a->unloadRank() < b->unloadRank();
    });
    for (const QPointer<ReadingForm>& form : forms)
        if (form) form->Unload();
}

void MainWindow::PrepareForm(ReadingForm* form) {
    auto* window = new QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setObjectName(form->objectName() + QStringLiteral("Window"));
    window->setWidget(form);
    window->setWindowIcon(windowIcon());
    // The title bar is measured again on every event of the move into the
    // area, so the title is only given once the window is there.
    window->setWindowTitle(QString());
    // The window is no Tab stop of its own: Tab goes round the form's controls.
    window->setFocusPolicy(Qt::ClickFocus);
    // Polished and laid out now; it is sized once it is inside the area,
    // where it gains its title bar and frame.
    window->ensurePolished();
    if (QLayout* layout = form->layout()) layout->activate();
}

void MainWindow::LoadForm(ReadingForm* form) {
    if (!qobject_cast<QMdiSubWindow*>(form->parentWidget())) PrepareForm(form);
    auto* window = static_cast<QMdiSubWindow*>(form->parentWidget());
    mdiArea_->addSubWindow(window);
    window->setWindowTitle(form->windowTitle());
    FitForm(form);
    const int screenWidth = screen() ? screen()->geometry().width() : mdiArea_->width();
    MoveInsideArea(window, QPoint((screenWidth - window->width()) / 2, 0));
    window->hide();
    loadedForms_.emplace_back(form);
}

void MainWindow::FitForm(ReadingForm* form) {
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (!window) return;
    const QSize room = mdiArea_->viewport()->size();
    const int titleAndFrame = window->sizeHint().height() - form->sizeHint().height();
    form->FitHeight(room.height() - titleAndFrame);
    window->adjustSize();
    MoveInsideArea(window, window->pos());
}

void MainWindow::MoveInsideArea(QWidget* window, QPoint to) {
    // A form that would stick out of the area comes back inside it.
    const QSize room = mdiArea_->viewport()->size();
    to.setX(std::clamp(to.x(), 0, std::max(0, room.width() - window->width())));
    to.setY(std::clamp(to.y(), 0, std::max(0, room.height() - window->height())));
    if (to != window->pos()) window->move(to);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize)
        for (const QPointer<ReadingForm>& form : loadedForms_)
            if (form) FitForm(form);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowFormWindow(ReadingForm* form) {
    QWidget* window = form->parentWidget();
    if (!window) return;
    const bool firstShow = !window->property("shownOnce").toBool();
    SetWelcomeVisible(false);
    // Filled since it was loaded, the form may need other room now.
    FitForm(form);
    window->show();
    mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window));
    // A form shown again (after "&Back") gets back the control it had.
    QWidget* focus = firstShow ? nullptr : form->focusWidget();
    window->setProperty("shownOnce", true);
    if (!focus) focus = form->InitialFocus();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

void MainWindow::FormUnloaded(ReadingForm* form) {
    loadedForms_.erase(std::remove_if(loadedForms_.begin(), loadedForms_.end(),
                                      [form](const QPointer<ReadingForm>& f) { return !f || f == form; }),
                       loadedForms_.end());
    if (ending_) return;
    // A form that has already taken this one's place ("&Back") keeps the
    // panel hidden and the focus where it is.
    if (ShownForm()) return;
    SetWelcomeVisible(true);
    // The focus went with the form's window; the chooser button of the
    // reading that was open takes it, where the user left off.
    chooserButtons_[form->place()]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SetWelcomeVisible(bool visible) {
    welcomePanel_->setVisible(visible);
    // While a reading form is shown its own menus take the menu bar's place, and
    // its own mnemonics (Alt+E for its "&Exit", Alt+P, Alt+F) win over the
    // band buttons', which would otherwise make them ambiguous.
    menuBar()->setVisible(visible);
    for (QPushButton* button : bandButtons_) {
        const QString caption = button->property("caption").toString();
        button->setText(visible ? caption : QString(caption).remove(QLatin1Char('&')));
    }
}

void MainWindow::ShowAboutBox() {
    if (!aboutBox_) {
        focusBeforeAboutBox_ = QApplication::focusWidget();
        aboutBox_ = new AboutBox(this);
        connect(aboutBox_, &QDialog::finished, this, &MainWindow::RestoreFocusAfterAboutBox);
    }
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

void MainWindow::RestoreFocusAfterAboutBox() {
    if (ending_) return;
    QWidget* focus = focusBeforeAboutBox_;
    if (!focus || !focus->isVisible()) focus = chooserButtons_.front();
    activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
}

void MainWindow::EndProgram() {
    if (ending_) return;
    ending_ = true;
    UnloadAllForms();
    if (aboutBox_) aboutBox_->reject();
    QApplication::quit();
}

}  // namespace kinlume
