/*
 * Builds and runs the main window. From top to bottom it holds a banner band linking to the home
 * page, a chooser band with three test buttons, an MDI area covered by a welcome panel, and a
 * co-brand band with an Exit button. A FormReserve per test builds that test's input form ahead of
 * time, starting shortly after the window first appears. Choosing a test unloads all loaded forms,
 * takes a ready form from its reserve, wraps it in a sub-window, shows it and asks the reserve to
 * refill. Showing a form hides the welcome panel and menu bar, and an unloaded form brings them
 * back unless the program is ending.
 */
#include "shell/main_window.h"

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
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/about_box.h"
#include "shell/form_reserve.h"
#include "shell/platform_services.h"
#include "shell/web_links.h"
#include "shell/widgets.h"
#include "tests/friendship/friendship_input_form.h"
#include "tests/parent/parent_input_form.h"
#include "tests/sibling/sibling_input_form.h"

namespace kinlume {

namespace {

// Test indices used by the reserves, the chooser buttons and CreateInputForm; welcome captions 3
// to 5 map onto them by subtracting 3.
constexpr int kFriendshipTest = 0;
constexpr int kParentTest = 1;
constexpr int kSiblingTest = 2;

// How long after the main window first appears the test forms are made in
// reserve: long enough for the window to be on screen, short enough to be
// done before the user can reach a button.
constexpr int kFirstReserveDelayMs = 150;

// One welcome caption: its identity, which is also its slot in lblCaption_, plus its text, colour
// and point size.
struct CaptionLook {
    int index;
    const char* text;
    QColor colour;
    qreal pointSize;
};

const QColor kMagenta{255, 0, 255};

// The welcome panel's captions in reading order; the index is each label's
// identity (3, 4 and 5 open the tests).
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

// Only these captions get the hand pointer and the hover underline, and only they open a form when
// clicked.
bool IsTestCaption(int index) { return index >= 3 && index <= 5; }

// The caption, mnemonic included, is kept as a property so SetWelcomeVisible can restore it after
// stripping the ampersand.
QPushButton* CreateGreyButton(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setProperty("caption", caption);
    button->setFont(ProgramFont(8.25, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colours::kLightGrey);
    button->setPalette(palette);
    return button;
}

}  // namespace

// services_ holds a reference to the clipboard guard, so the guard is built first in the
// initialiser list.
frmMDI::frmMDI(ReadingsState& state, MessageBoxes& messages, QWidget* parent)
    : QMainWindow(parent),
      clipboardGuard_(new ClipboardGuard(this)),
      services_{state, messages, *clipboardGuard_, *this} {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(kMainCaption);
    // Each reserve gets a factory that builds its test's form through CreateInputForm, with the
    // test index captured by value.
    for (int test = 0; test < static_cast<int>(inputReserves_.size()); ++test)
        inputReserves_[static_cast<std::size_t>(test)] =
            std::make_unique<FormReserve>(*this, [this, test] { return CreateInputForm(test); });
    createActions();
    createMenus();

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createBanner());
    layout->addWidget(createChooser());

    // The welcome panel lies over the area where the test forms appear.
    auto* area = new QWidget(centre);
    auto* areaLayout = new QGridLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    mdiArea_ = new QMdiArea(area);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(colours::kDarkGreen);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The MDI area and the welcome panel share grid cell (0, 0), so the panel covers the area
    // until it is hidden.
    areaLayout->addWidget(mdiArea_, 0, 0);
    areaLayout->addWidget(createWelcomePanel(), 0, 0);
    // picMain_ is set by createWelcomePanel, so this raise has to come after that call.
    picMain_->raise();
    layout->addWidget(area, 1);

    layout->addWidget(createCoBrandBand());
    setCentralWidget(centre);
}

frmMDI::~frmMDI() = default;

void frmMDI::createActions() {
    auto create = [this](QAction*& action, const char* name, const QString& text) {
        action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
    };
    create(mnuExit_, "mnuExit", QStringLiteral("E&xit"));
    create(mnuOnline_, "mnuOnline", QStringLiteral("&Online Help"));
    create(mnuVisit_, "mnuVisit", QStringLiteral("&Visit Us Online"));
    create(mnuUpdate_, "mnuUpdate", QStringLiteral("Check for Software &Update"));
    create(mnuAbout_, "mnuAbout", QStringLiteral("&About Software"));
    create(mnuDonate_, "mnuDonate", QStringLiteral("&Donate"));
    create(mkmoney_, "mkmoney", QStringLiteral("Make Money &Online"));
    // Switched off for good: the offer is reached through its label instead.
    mkmoney_->setEnabled(false);

    // Closing goes through closeEvent, which ends the program.
    connect(mnuExit_, &QAction::triggered, this, &frmMDI::close);
    connect(mnuOnline_, &QAction::triggered, this, [] { GoToOnlineHelp(); });
    connect(mnuVisit_, &QAction::triggered, this, [] { GoToHomePage(); });
    connect(mnuUpdate_, &QAction::triggered, this, [] { GoToUpdatePage(); });
    connect(mnuAbout_, &QAction::triggered, this, &frmMDI::ShowAboutBox);
    connect(mnuDonate_, &QAction::triggered, this, [] { GoToDonationInfo(); });
    connect(mkmoney_, &QAction::triggered, this, [] { GoToFullBrandInfo(); });
}

void frmMDI::createMenus() {
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(mnuExit_);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(mnuOnline_);
    help->addAction(mnuVisit_);
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    help->addAction(mnuUpdate_);
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    help->addAction(mnuAbout_);
    menuBar()->addAction(mnuDonate_);
    menuBar()->addAction(mkmoney_);
}

QWidget* frmMDI::createBanner() {
    // The band and its label both open the home page, so a click anywhere on the band counts.
    auto* band = new PointerFrame(QStringLiteral("Picture6"), this);
    FillBackground(band, colours::kBand);
    auto* layout = new QHBoxLayout(band);
    // 60 twips above and below: 4 pixels at 96 dpi.
    layout->setContentsMargins(0, TwipsToPixels(60, this), 0, TwipsToPixels(60, this));
    auto* banner = new LinkLabel(QStringLiteral("lblTarnwickBanner"), kMainBannerText, band);
    banner->setFont(ProgramFont(9.75, true));
    SetTextColour(banner, colours::kLinkBlue);
    layout->addWidget(banner, 0, Qt::AlignCenter);
    connect(band, &PointerFrame::clicked, this, [] { GoToHomePage(); });
    connect(banner, &LinkLabel::clicked, this, [] { GoToHomePage(); });
    return band;
}

QWidget* frmMDI::createChooser() {
    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("Picture1"));
    FillBackground(band, colours::kBand);
    auto* layout = new QHBoxLayout(band);
    // 720 twips is half an inch, 48 pixels at 96 dpi.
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
    const std::array<QString, 3> captions{QStringLiteral("&Friendship Compatibility Test"),
                                          QStringLiteral("&Parent Compatibility Test"),
                                          QStringLiteral("&Sibling Compatibility Test")};
    // Buttons 0 to 2 match the test indices and are kept in bandButtons_ so their mnemonics can be
    // switched off and on.
    for (int index = 0; index < 3; ++index) {
        auto* button = CreateGreyButton(QStringLiteral("cmdSelectOption_%1").arg(index),
                                        captions[static_cast<std::size_t>(index)], container);
        button->setMinimumHeight(TwipsToPixels(495, this));
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
        bandButtons_.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdSelectOption_Click(index); });
    }
    layout->addWidget(container);
    layout->addStretch(1);
    addPicture("Picture4", QStringLiteral(":/images/picture4"));
    addPicture("Picture5", QStringLiteral(":/images/picture5"));
    return band;
}

QWidget* frmMDI::createWelcomePanel() {
    auto* panel = new PointerFrame(QStringLiteral("picMain"), this);
    FillBackground(panel, colours::kDarkGreen);
    connect(panel, &PointerFrame::mouseMoved, this, &frmMDI::picMain_MouseMove);
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(TwipsToPixels(180, this));
    layout->addStretch(1);
    // Each label is stored at lblCaption_[index], so that array needs room for index 7.
    for (const CaptionLook& look : kCaptions) {
        const bool test = IsTestCaption(look.index);
        auto* label = new LinkLabel(QStringLiteral("lblCaption_%1").arg(look.index), QLatin1String(look.text),
                                    panel, test);
        label->setFont(ProgramFont(look.pointSize, true));
        SetTextColour(label, look.colour);
        label->setAlignment(Qt::AlignCenter);
        // Only the long welcome text wraps, at a fixed 9600 twips (640 pixels at 96 dpi).
        if (look.index == 1) {
            label->setWordWrap(true);
            label->setFixedWidth(TwipsToPixels(9600, this));
            // A centred label does not grow for its wrapped lines by itself.
            label->setMinimumHeight(label->heightForWidth(label->width()));
        }
        layout->addWidget(label, 0, Qt::AlignHCenter);
        lblCaption_[static_cast<std::size_t>(look.index)] = label;
        const int index = look.index;
        connect(label, &LinkLabel::clicked, this, [this, index] { lblCaption_Click(index); });
        connect(label, &LinkLabel::mouseMoved, this, [this, index] { lblCaption_MouseMove(index); });
    }
    // Twice the top stretch, so the captions sit above the panel's vertical centre.
    layout->addStretch(2);
    picMain_ = panel;
    return panel;
}

QWidget* frmMDI::createCoBrandBand() {
    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("PicCoBrand"));
    FillBackground(band, colours::kBand);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(TwipsToPixels(120, this), TwipsToPixels(60, this), TwipsToPixels(120, this),
                               TwipsToPixels(60, this));
    QWidget* spot = CreateBrandSpot(band, BrandInFront::FullBrand, 0);
    layout->addWidget(spot, 1);
    layout->addSpacing(TwipsToPixels(480, this));

    auto* exitButton = CreateGreyButton(QStringLiteral("cmdMdiExit"), QStringLiteral("&Exit"), band);
    // 1215 by 495 twips: 81 by 33 pixels at 96 dpi.
    exitButton->setMinimumSize(TwipsToPixels(1215, this), TwipsToPixels(495, this));
    layout->addWidget(exitButton);
    bandButtons_.push_back(exitButton);
    connect(exitButton, &QPushButton::clicked, this, &frmMDI::cmdMdiExit_Click);
    return band;
}

void frmMDI::cmdSelectOption_Click(int index) { ShowTestForm(index); }

// Any other caption passes -1, which still unloads every loaded form before ShowTestForm returns.
void frmMDI::lblCaption_Click(int index) {
    // Captions 3, 4 and 5 open the friendship, parent and sibling tests.
    ShowTestForm(IsTestCaption(index) ? index - 3 : -1);
}

// The underline added on hover is removed only by picMain_MouseMove, when the pointer reaches the
// panel's background.
void frmMDI::lblCaption_MouseMove(int index) {
    if (!IsTestCaption(index)) return;
    QFont font = lblCaption_[static_cast<std::size_t>(index)]->font();
    font.setUnderline(true);
    lblCaption_[static_cast<std::size_t>(index)]->setFont(font);
}

void frmMDI::picMain_MouseMove() {
    // Captions 0 to 5 are checked; caption 7 never gains an underline, since it is not a test
    // caption.
    for (int index = 0; index <= 5; ++index) {
        LinkLabel* label = lblCaption_[static_cast<std::size_t>(index)];
        if (!label->font().underline()) continue;
        QFont font = label->font();
        font.setUnderline(false);
        label->setFont(font);
    }
}

void frmMDI::cmdMdiExit_Click() { close(); }

// The close is always accepted; EndProgram then unloads the forms and quits.
void frmMDI::closeEvent(QCloseEvent* event) {
    event->accept();
    EndProgram();
}

void frmMDI::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The input forms are made in reserve a moment after the window first
    // appears, while the user is still reading it.
    if (event->spontaneous() || reservesStarted_) return;
    reservesStarted_ = true;
    for (const auto& reserve : inputReserves_) reserve->RefillSoon(kFirstReserveDelayMs);
}

void frmMDI::ShowTestForm(int testIndex) {
    // Every loaded form is unloaded first, even when the index is out of range.
    UnloadAllTestForms();
    if (testIndex < 0 || testIndex >= static_cast<int>(inputReserves_.size())) return;
    FormReserve& reserve = *inputReserves_[static_cast<std::size_t>(testIndex)];
    TestForm* form = reserve.Take();
    LoadTestForm(form);
    form->ShowForm();
    // The reserve is asked to refill only after the form it handed over has been painted.
    reserve.RefillAfterPaint(form);
}

TestForm* frmMDI::CreateInputForm(int testIndex) {
    switch (testIndex) {
        // Each form gets services_, giving it the readings state, the message boxes, the clipboard
        // guard and this window.
        case kFriendshipTest: return new frmFriendshipCompatibilityTestMain(services_);
        case kParentTest: return new frmParentCompatibilityTestMain(services_);
        case kSiblingTest: return new frmSiblingCompatibilityTestMain(services_);
        default: return nullptr;
    }
}

void frmMDI::UnloadAllTestForms() {
    // A copy is walked because TestFormUnloaded erases entries from loadedForms_. In the stable
    // sort, any pair with a null pointer compares as not less, so null entries keep their places
    // and are then skipped.
    std::vector<QPointer<TestForm>> forms = loadedForms_;
    std::stable_sort(forms.begin(), forms.end(), [](const QPointer<TestForm>& a, const QPointer<TestForm>& b) {
        return a && b && a->unloadOrder() < b->unloadOrder();
    });
    for (const QPointer<TestForm>& form : forms)
        if (form) form->Unload();
}

// A form is wrapped in its own sub-window only once; LoadTestForm reuses that window as the form's
// parent on later loads.
void frmMDI::PrepareTestForm(TestForm* form) {
    auto* window = new QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setObjectName(form->objectName() + QStringLiteral("Window"));
    window->setWidget(form);
    window->setWindowIcon(windowIcon());
    // The title bar is measured again on every event of the move into the
    // area, so the title is only given once the window is there.
    window->setWindowTitle(QString());
    // Polished and laid out now; it is sized once it is inside the area,
    // where it gains its title bar and frame.
    window->ensurePolished();
    if (QLayout* layout = form->layout()) layout->activate();
}

void frmMDI::LoadTestForm(TestForm* form) {
    // A form already inside a QMdiSubWindow keeps it; otherwise it is prepared here.
    if (!qobject_cast<QMdiSubWindow*>(form->parentWidget())) PrepareTestForm(form);
    auto* window = static_cast<QMdiSubWindow*>(form->parentWidget());
    mdiArea_->addSubWindow(window);
    // The title is given only now that the window is inside the area.
    window->setWindowTitle(form->windowTitle());
    window->adjustSize();
    const int screenWidth = screen() ? screen()->geometry().width() : mdiArea_->width();
    // Centred on the screen's full width and placed at the top; a window wider than the screen
    // goes to x 0. For example, a 1920-pixel screen and an 800-pixel window give x 560.
    window->move(std::max(0, (screenWidth - window->width()) / 2), 0);
    // Kept hidden until ShowTestFormWindow shows it.
    window->hide();
    loadedForms_.emplace_back(form);
}

void frmMDI::ShowTestFormWindow(TestForm* form) {
    QWidget* window = form->parentWidget();
    if (!window) return;
    // shownOnce lives on the sub-window, which is reused across loads, so the initial focus is set
    // only the first time that window appears.
    const bool firstShow = !window->property("shownOnce").toBool();
    SetWelcomeVisible(false);
    window->show();
    mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window));
    if (firstShow) {
        window->setProperty("shownOnce", true);
        if (QWidget* focus = form->InitialFocus()) focus->setFocus(Qt::OtherFocusReason);
    }
}

void frmMDI::TestFormUnloaded(TestForm* form) {
    // Null pointers are dropped in the same pass as the unloaded form.
    loadedForms_.erase(std::remove_if(loadedForms_.begin(), loadedForms_.end(),
                                      [form](const QPointer<TestForm>& f) { return !f || f == form; }),
                       loadedForms_.end());
    // While the program is ending, the welcome panel stays hidden.
    if (!ending_) SetWelcomeVisible(true);
}

void frmMDI::SetWelcomeVisible(bool visible) {
    picMain_->setVisible(visible);
    // While a test form is shown its own menus take the menu bar's place, and
    // its own mnemonics (Alt+E for its "&Exit", Alt+P, Alt+F) win over the
    // band buttons', which would otherwise make them ambiguous.
    menuBar()->setVisible(visible);
    for (QPushButton* button : bandButtons_) {
        const QString caption = button->property("caption").toString();
        // For example, "&Exit" shows as "Exit" while a form is up and gets its mnemonic back
        // afterwards.
        button->setText(visible ? caption : QString(caption).remove(QLatin1Char('&')));
    }
}

void frmMDI::ShowAboutBox() {
    // One About box is made on first use and reused; later calls only bring it forward.
    if (!aboutBox_) aboutBox_ = new frmAbout(this);
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

void frmMDI::EndProgram() {
    // ending_ makes repeat calls do nothing and keeps TestFormUnloaded from bringing back the
    // welcome panel while the forms unload.
    if (ending_) return;
    ending_ = true;
    UnloadAllTestForms();
    // The About box is closed before the application quits.
    if (aboutBox_) aboutBox_->reject();
    QApplication::quit();
}

}  // namespace kinlume
