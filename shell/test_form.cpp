/*
 * Supplies the shared frame of the test windows and their two kinds. TestForm builds the layout
 * from a menu bar, a top band with a link, a padded body, and a bottom band with a brand spot,
 * Exit and extra buttons. It routes help entries to web links or the host and unloads through the
 * host. CreateMenus must run before BuildFrame, which installs menuBar_; BuildResultFrame keeps
 * that order. InputForm adds person blocks with name boxes and day, month and year pickers,
 * validates entries and hands off to a result form from its reserve. ResultForm adds headed
 * values, profile boxes and sentences, and Back returns to its input form.
 */
#include "shell/test_form.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/platform_services.h"
#include "shell/web_links.h"
#include "shell/widgets.h"
#include "signs/sun_sign.h"

namespace kinlume {

namespace {

QWidget* CreateBand(const QString& objectName, QWidget* parent) {
    auto* band = new QFrame(parent);
    band->setObjectName(objectName);
    FillBackground(band, colours::kBand);
    return band;
}

// The first entry is selected, and twelve entries show before the list scrolls.
QComboBox* CreatePicker(const char* objectName, const QStringList& entries, const QString& accessibleName,
                        QWidget* parent) {
    auto* picker = new QComboBox(parent);
    picker->setObjectName(QLatin1String(objectName));
    picker->addItems(entries);
    picker->setCurrentIndex(0);
    picker->setMaxVisibleItems(12);
    picker->setAccessibleName(accessibleName);
    // On Linux a screen reader names a list by the entry it shows, so the
    // whole caption goes into the description as well.
    picker->setAccessibleDescription(accessibleName);
    return picker;
}

QStringList ToStringList(const std::vector<std::string>& entries) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries) list.append(QString::fromStdString(entry));
    return list;
}

// The list contents never change, so they are made once for all forms.
const QStringList& DayEntries() {
    // Function-local statics are built on first use, and the language makes that first build
    // happen once even across threads.
    static const QStringList days = ToStringList(DayListEntries());
    return days;
}
const QStringList& MonthEntries() {
    static const QStringList months = [] {
        QStringList list;
        for (auto month : kMonthNames) list.append(ToQString(month));
        return list;
    }();
    return months;
}
const QStringList& YearEntries() {
    static const QStringList years = ToStringList(YearListEntries());
    return years;
}

}  // namespace

// Exit's button and File menu entry share one slot, and the button is the default so Enter closes
// the form.
TestForm::TestForm(FormServices& services, const QString& objectName, const QString& caption, UnloadOrder order)
    : services_(services), order_(order) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setSizeGripEnabled(false);
    mnuExit = CreateAction(QStringLiteral("mnuExit"), QStringLiteral("E&xit"));
    cmdExit = CreateButton(QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, &TestForm::cmdExit_Click);
    connect(mnuExit, &QAction::triggered, this, &TestForm::cmdExit_Click);
}

QPushButton* TestForm::CreateButton(const QString& objectName, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setFont(ProgramFont(8.25, true));
    // 1215 twips become a pixel width through TwipsToPixels, so the minimum follows the form's
    // screen.
    button->setMinimumWidth(TwipsToPixels(1215, this));
    // Only "&Exit" answers Enter when no other button has the focus.
    button->setAutoDefault(true);
    return button;
}

QAction* TestForm::CreateAction(const QString& objectName, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(objectName);
    return action;
}

void TestForm::BuildFrame(QWidget* body, BrandInFront front, std::initializer_list<QPushButton*> buttonsAfterExit) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A fixed-size constraint makes the form exactly as big as its contents, and with the size
    // grip off the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar_);

    QWidget* top = CreateBand(QStringLiteral("Frame2"), this);
    auto* topLayout = new QHBoxLayout(top);
    auto* forum = new LinkLabel(QStringLiteral("Label61"), kFormBannerText, top);
    forum->setFont(ProgramFont(8.25, true));
    SetTextColour(forum, colours::kLinkBlue);
    topLayout->addWidget(forum, 0, Qt::AlignCenter);
    connect(forum, &LinkLabel::clicked, this, &TestForm::Label61_Click);
    layout->addWidget(top);

    auto* bodyHolder = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(bodyHolder);
    // Every side of the body gets 120 twips of padding, converted to pixels for this form.
    bodyLayout->setContentsMargins(TwipsToPixels(120, this), TwipsToPixels(120, this), TwipsToPixels(120, this),
                                   TwipsToPixels(120, this));
    bodyLayout->addWidget(body);
    layout->addWidget(bodyHolder, 1);

    QWidget* bottom = CreateBand(QStringLiteral("Frame5"), this);
    auto* bottomLayout = new QHBoxLayout(bottom);
    // The brand spot is 6600 twips wide on the left; the stretch pushes Exit and any later buttons
    // to the right edge, Exit first.
    QWidget* brandSpot = CreateBrandSpot(bottom, front, TwipsToPixels(6600, this));
    bottomLayout->addWidget(brandSpot);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(cmdExit);
    for (QPushButton* button : buttonsAfterExit) bottomLayout->addWidget(button);
    layout->addWidget(bottom);
}

// Input and result forms name their separators differently and put the Update mnemonic on
// different letters; the given file entries come before Exit.
void TestForm::CreateMenus(std::initializer_list<QAction*> fileEntries, bool resultForm) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    for (QAction* entry : fileEntries) file->addAction(entry);
    file->addAction(mnuExit);

    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    auto add = [this, help](const QString& name, const QString& text, void (TestForm::*slot)()) {
        QAction* action = CreateAction(name, text);
        help->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    auto separator = [this, help](const QString& name) {
        QAction* action = help->addSeparator();
        // The separator belongs to the menu, so it is reparented to the form to be found among the
        // form's children by its name.
        action->setParent(this);
        action->setObjectName(name);
    };
    add(QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"), &TestForm::mnuOnline_Click);
    add(QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"), &TestForm::mnuVisit_Click);
    separator(resultForm ? QStringLiteral("mnuFileSep1") : QStringLiteral("mnuHelp1"));
    add(QStringLiteral("mnuUpdate"),
        resultForm ? QStringLiteral("&Check for Software Update") : QStringLiteral("Check for Software &Update"),
        &TestForm::mnuUpdate_Click);
    separator(resultForm ? QStringLiteral("mnuFileSep2") : QStringLiteral("mnuHelp2"));
    add(QStringLiteral("mnuAbout"), QStringLiteral("&About Software"), &TestForm::mnuAbout_Click);

    QAction* donate = CreateAction(QStringLiteral("mnuDonate"), QStringLiteral("&Donate"));
    menuBar_->addAction(donate);
    connect(donate, &QAction::triggered, this, &TestForm::mnuDonate_Click);
    QAction* makeMoney = CreateAction(QStringLiteral("mnuMakeMoneyOnline"), QStringLiteral("Make Money &Online"));
    // The entry is shown disabled while still wired to its slot.
    makeMoney->setEnabled(false);
    menuBar_->addAction(makeMoney);
    connect(makeMoney, &QAction::triggered, this, &TestForm::mnuMakeMoneyOnline_Click);
}

// The host decides how and where the form's window appears.
void TestForm::ShowForm() { services_.host.ShowTestFormWindow(this); }

void TestForm::HideForm() {
    // Hides the enclosing window, not the form alone; a form without a parent widget is left as it
    // is.
    if (QWidget* window = parentWidget()) window->hide();
}

void TestForm::Unload() {
    // Makes a second call a no-op, such as the host unloading forms while one is already on its
    // way out.
    if (unloading_) return;
    unloading_ = true;
    QWidget* window = parentWidget() ? parentWidget() : this;
    window->hide();
    services_.host.TestFormUnloaded(this);
    // Deletion is deferred to the event loop, so the caller can still read this form afterwards,
    // as cmdBack_Click does.
    window->deleteLater();
}

// Escape and closing the dialog take the same path as clicking Exit, including anything connected
// to its clicked signal.
void TestForm::reject() { cmdExit->click(); }

void TestForm::cmdExit_Click() { Unload(); }
void TestForm::Label61_Click() { GoToHomePage(); }
void TestForm::mnuOnline_Click() { GoToOnlineHelp(); }
void TestForm::mnuVisit_Click() { GoToHomePage(); }
void TestForm::mnuUpdate_Click() { GoToUpdatePage(); }
void TestForm::mnuDonate_Click() { GoToDonationInfo(); }
void TestForm::mnuAbout_Click() { services_.host.ShowAboutBox(); }
void TestForm::mnuMakeMoneyOnline_Click() { GoToFullBrandInfo(); }

// Holds list indices, not day and month numbers; the year picker is not part of it.
BirthDate DatePickers::date() const { return {day->currentIndex(), month->currentIndex()}; }

std::optional<std::string_view> DatePickers::SunSign() const {
    // SunSignFromDate takes the month first, the reverse of the order BirthDate is built in.
    return SunSignFromDate(month->currentIndex(), day->currentIndex());
}

QGridLayout* InputForm::AddPersonBlock(QVBoxLayout* into, const char* frameName, const QString& caption) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QLatin1String(frameName));
    // Without a name of its own a screen reader would call it by the title
    // of the group box around it.
    frame->setAccessibleName(caption);
    into->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(TwipsToPixels(120, this));
    // Column 0 keeps at least 1500 twips for the row captions.
    grid->setColumnMinimumWidth(0, TwipsToPixels(1500, this));
    return grid;
}

NameBox* InputForm::AddNameRow(QGridLayout* grid, int row, const char* labelName, const char* boxName) {
    auto* label = new QLabel(QStringLiteral("Name"), this);
    label->setObjectName(QLatin1String(labelName));
    auto* box = new NameBox(QLatin1String(boxName), services_.messages, this);
    box->setAccessibleName(QStringLiteral("Name"));
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    // The box spans columns 1 to 3, the width of the three date pickers below it.
    grid->addWidget(box, row, 1, 1, 3);
    return box;
}

DatePickers InputForm::AddDateRow(QGridLayout* grid, int row, const DateRowNames& names) {
    // Headings go on the given row in columns 1 to 3, and the caption and pickers on the row
    // below.
    const std::array<std::pair<const char*, QString>, 3> headings{{{names.dateHeading, QStringLiteral("Date")},
                                                                   {names.monthHeading, QStringLiteral("Month")},
                                                                   {names.yearHeading, QStringLiteral("Year")}}};
    for (int column = 0; column < 3; ++column) {
        // Headings are plain to look at; the parent form gives one of them a click.
        auto* heading = new LinkLabel(QLatin1String(headings[static_cast<std::size_t>(column)].first),
                                      headings[static_cast<std::size_t>(column)].second, this, false);
        grid->addWidget(heading, row, column + 1);
    }
    const QString captionText = QLatin1String(names.captionText);
    auto* caption = new QLabel(captionText, this);
    caption->setObjectName(QLatin1String(names.caption));
    grid->addWidget(caption, row + 1, 0);

    DatePickers pickers;
    pickers.day = CreatePicker(names.day, DayEntries(), captionText + QStringLiteral(" Date"), this);
    pickers.month = CreatePicker(names.month, MonthEntries(), captionText + QStringLiteral(" Month"), this);
    pickers.year = CreatePicker(names.year, YearEntries(), captionText + QStringLiteral(" Year"), this);
    caption->setBuddy(pickers.day);
    // Each heading labels the list under it for screen readers.
    findChild<QLabel*>(QLatin1String(names.dateHeading))->setBuddy(pickers.day);
    findChild<QLabel*>(QLatin1String(names.monthHeading))->setBuddy(pickers.month);
    findChild<QLabel*>(QLatin1String(names.yearHeading))->setBuddy(pickers.year);
    grid->addWidget(pickers.day, row + 1, 1);
    grid->addWidget(pickers.month, row + 1, 2);
    grid->addWidget(pickers.year, row + 1, 3);
    return pickers;
}

InputForm::InputForm(FormServices& services, const QString& objectName, const QString& caption, UnloadOrder order)
    : TestForm(services, objectName, caption, order),
      resultReserve_(services.host, [this] { return MakeResultForm(); }) {}

void InputForm::showEvent(QShowEvent* event) {
    TestForm::showEvent(event);
    // Called after the base show handling, so the reserve refills once this form has been shown.
    resultReserve_.RefillAfterPaint(this);
}

bool InputForm::ValidateEntries() {
    const auto failure = kinlume::ValidateEntries(Entries());
    if (!failure) return true;
    services_.messages.Inform(this, ToQString(failure->message));
    // Focus moves only when the failure names the name box; any other failure leaves the focus
    // where it was.
    if (NameBox* box = NameBoxForFocus(failure->focus)) box->setFocus(Qt::OtherFocusReason);
    return false;
}

NameBox* InputForm::NameBoxForFocus(FocusAfterFailure focus) const {
    return focus == FocusAfterFailure::NameBox ? txtName : nullptr;
}

void InputForm::RunTest() {
    if (!ValidateEntries()) return;
    // The result is computed and filled before anything is hidden, so a failed validation above
    // leaves the input form untouched.
    TestForm* result = ComputeAndFillResult();
    // The input form is hidden, not unloaded, so Back can show it again with its entries intact.
    HideForm();
    result->ShowForm();
}

ResultForm::ResultForm(FormServices& services, const QString& objectName, const QString& caption,
                       UnloadOrder order, TestForm* inputForm)
    : TestForm(services, objectName, caption, order), inputForm_(inputForm) {
    cmdBack = CreateButton(QStringLiteral("cmdBack"), QStringLiteral("&Back"));
    mnuFileBack = CreateAction(QStringLiteral("mnuFileBack"), QStringLiteral("&Back"));
    connect(cmdBack, &QPushButton::clicked, this, &ResultForm::cmdBack_Click);
    connect(mnuFileBack, &QAction::triggered, this, &ResultForm::cmdBack_Click);
}

void ResultForm::BuildResultFrame(QWidget* body, BrandInFront front) {
    // The menus come first because BuildFrame installs the menu bar that CreateMenus makes; Back
    // goes after Exit in the band.
    CreateMenus({mnuFileBack}, true);
    BuildFrame(body, front, {cmdBack});
}

void ResultForm::cmdBack_Click() {
    // Unloading first hides this form before the input form reappears; deletion waits for the
    // event loop.
    Unload();
    // The input form is not reshown when it is missing or already unloading, for example while
    // every form is being unloaded.
    if (inputForm_ && !inputForm_->isUnloading()) inputForm_->ShowForm();
}

}  // namespace kinlume

namespace kinlume {

QLabel* ResultForm::AddHeadedValue(QBoxLayout* into, const char* headingName, const QString& heading,
                                   const char* valueName) {
    auto* headingLabel = new QLabel(heading, this);
    headingLabel->setObjectName(QLatin1String(headingName));
    headingLabel->setFont(ProgramFont(9, true));
    headingLabel->setAlignment(Qt::AlignCenter);
    // The value shows its own object name until SetValue replaces it; the heading is kept as a
    // property for SetValue.
    auto* value = new QLabel(QLatin1String(valueName), this);
    value->setObjectName(QLatin1String(valueName));
    value->setAlignment(Qt::AlignCenter);
    // Values are a word or a line. A label that may wrap is measured anew
    // for every width its layout tries, on every run.
    value->setFont(ProgramFont(9));
    SetTextColour(value, QColor(0, 0, 128));
    value->setProperty("heading", heading);
    into->addWidget(headingLabel);
    into->addWidget(value);
    return value;
}

ProfileBox* ResultForm::AddHeadedProfile(QBoxLayout* into, const char* headingName, const QString& heading,
                                         const char* boxName) {
    auto* headingLabel = new QLabel(heading, this);
    headingLabel->setObjectName(QLatin1String(headingName));
    headingLabel->setFont(ProgramFont(9, true));
    headingLabel->setAlignment(Qt::AlignCenter);
    // The box is 4200 twips wide at least and exactly 2000 twips high.
    auto* box = new ProfileBox(QLatin1String(boxName), services_.clipboardGuard, this);
    // Filled before the form is shown; laid out once it is (see showEvent).
    box->HoldTextUntilShown();
    box->setAccessibleName(heading);
    headingLabel->setBuddy(box);
    box->setMinimumWidth(TwipsToPixels(4200, this));
    box->setFixedHeight(TwipsToPixels(2000, this));
    into->addWidget(headingLabel);
    into->addWidget(box);
    return box;
}

QLabel* ResultForm::AddSentence(QBoxLayout* into, const char* objectName, const QString& whatItHolds) {
    auto* sentence = new QLabel(this);
    sentence->setObjectName(QLatin1String(objectName));
    sentence->setWordWrap(true);
    sentence->setAlignment(Qt::AlignCenter);
    sentence->setFont(ProgramFont(9, true));
    sentence->setMinimumHeight(TwipsToPixels(600, this));
    // The description goes under "heading", the property SetValue reads to build the accessible
    // name.
    sentence->setProperty("heading", whatItHolds);
    into->addWidget(sentence);
    return sentence;
}

void ResultForm::SetValue(QLabel* valueLabel, std::string_view value) {
    const QString text = ToQString(value);
    valueLabel->setText(text);
    // With heading "Sign" and value "Leo" the accessible name becomes "Sign: Leo", so a screen
    // reader announces both.
    valueLabel->setAccessibleName(valueLabel->property("heading").toString() + QStringLiteral(": ") + text);
}

QWidget* ResultForm::InitialFocus() const { return cmdBack; }

void ResultForm::showEvent(QShowEvent* event) {
    TestForm::showEvent(event);
    // Text held back by HoldTextUntilShown is laid out only now, once the form is on screen.
    for (ProfileBox* box : findChildren<ProfileBox*>()) box->ShowPendingProfile();
}

}  // namespace kinlume
