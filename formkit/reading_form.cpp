#include "formkit/reading_form.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "formkit/command_button.h"
#include "formkit/help_menus.h"
#include "formkit/link_label.h"
#include "formkit/look.h"
#include "formkit/profile_box.h"
#include "formkit/scrolling_body.h"
#include "formkit/web_links.h"
#include "formkit/window_accessible.h"

namespace kinlume {

ReadingForm::ReadingForm(FormServices& services, const FormIdentity& identity, Kind kind)
    : services_(services), identity_(identity), kind_(kind) {
    InstallWindowAccessibility();
    setObjectName(QLatin1String(kind == Kind::Input ? identity.inputForm : identity.resultForm));
    setWindowTitle(QLatin1String(identity.title));
    setSizeGripEnabled(false);
    exitAction_ = CreateAction(QStringLiteral("mnuExit"), QStringLiteral("E&xit"));
    exitButton_ = CreateButton(QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    exitButton_->setDefault(true);
    connect(exitButton_, &QPushButton::clicked, this, &ReadingForm::Unload);
    connect(exitAction_, &QAction::triggered, this, &ReadingForm::Unload);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) ShowDefaultButton(now);
    });
}

QPushButton* ReadingForm::CreateButton(const QString& objectName, const QString& caption) {
    // Only "&Exit" answers Enter when no other button has the focus.
    auto* button = new CommandButton(caption, this);
    button->setObjectName(objectName);
    button->setFont(ProgramFont(8.25, true));
    button->setMinimumWidth(TwipsToPixels(1215, this));
    return button;
}

QAction* ReadingForm::CreateAction(const QString& objectName, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(objectName);
    return action;
}

void ReadingForm::BuildFrame(QWidget* body, BrandInFront front,
                             std::initializer_list<QPushButton*> buttonsAfterExit) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menuBar_);

    QWidget* top = CreateBand(QStringLiteral("Frame2"), this);
    auto* topLayout = new QHBoxLayout(top);
    auto* forum = new LinkLabel(QStringLiteral("Label61"), kFormBannerText, top);
    forum->setFont(ProgramFont(8.25, true));
    SetTextColour(forum, colours::kLinkBlue);
    topLayout->addWidget(forum, 0, Qt::AlignCenter);
    connect(forum, &LinkLabel::clicked, this, GoToHomePage);
    layout->addWidget(top);

    auto* bodyHolder = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(bodyHolder);
    const int margin = TwipsToPixels(120, this);
    bodyLayout->setContentsMargins(margin, margin, margin, margin);
    bodyLayout->addWidget(body);
    body_ = new ScrollingBody(bodyHolder, this);
    layout->addWidget(body_, 1);

    QWidget* bottom = CreateBand(QStringLiteral("Frame5"), this);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addWidget(CreateBrandSpot(bottom, front, TwipsToPixels(6600, this)));
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(exitButton_);
    for (QPushButton* button : buttonsAfterExit) bottomLayout->addWidget(button);
    layout->addWidget(bottom);
}

void ReadingForm::CreateMenus(std::initializer_list<QAction*> fileEntries) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    for (QAction* entry : fileEntries) file->addAction(entry);
    file->addAction(exitAction_);
    AddHelpMenus(menuBar_, this, kind_ == Kind::Input ? kInputFormMenus : kResultFormMenus,
                 [this] { services_.host.ShowAboutBox(); });
}

int ReadingForm::HeightWithBoxes(int boxHeight) {
    for (ProfileBox* box : findChildren<ProfileBox*>()) {
        box->SetShownHeight(boxHeight);
        // Every widget between the box and the form asks anew for its room.
        for (QWidget* widget = box; widget && widget != this; widget = widget->parentWidget())
            widget->updateGeometry();
    }
    // Layouts inside layouts keep their last measures until laid out again.
    for (QLayout* inner : findChildren<QLayout*>()) inner->invalidate();
    layout()->invalidate();
    return layout()->totalSizeHint().height();
}

void ReadingForm::SetTightLayout(bool tight) {
    if (tight == !looseGaps_.empty()) return;
    if (!tight) {
        for (const LayoutGaps& gaps : looseGaps_) {
            // A grid keeps its rows and columns apart: only box layouts stack lines.
            if (qobject_cast<QBoxLayout*>(gaps.layout)) gaps.layout->setSpacing(gaps.spacing);
            gaps.layout->setContentsMargins(gaps.margins);
        }
        looseGaps_.clear();
        return;
    }
    constexpr int kTightGap = 1;
    for (QLayout* inner : body_->widget()->findChildren<QLayout*>()) {
        looseGaps_.push_back({inner, inner->spacing(), inner->contentsMargins()});
        QMargins margins = inner->contentsMargins();
        margins.setTop(std::min(margins.top(), kTightGap));
        margins.setBottom(std::min(margins.bottom(), kTightGap));
        inner->setContentsMargins(margins);
        if (qobject_cast<QBoxLayout*>(inner)) inner->setSpacing(std::min(inner->spacing(), kTightGap));
    }
}

void ReadingForm::FitHeight(int height) {
    if (!body_) return;
    body_->SetHeightLimit(QWIDGETSIZE_MAX);
    SetTightLayout(false);
    int full = 0;
    int least = 0;
    for (const ProfileBox* box : findChildren<ProfileBox*>()) {
        full = std::max(full, box->FullHeight());
        least = std::max(least, box->LeastHeight());
    }
    // Where the boxes' least height is still too much, the lines close up.
    if (HeightWithBoxes(full) > height && HeightWithBoxes(least) > height) SetTightLayout(true);
    if (HeightWithBoxes(full) > height) {
        // The tallest box height with which the form fits, if one does.
        int fits = least;
        int tooHigh = full;
        if (HeightWithBoxes(least) <= height) {
            while (tooHigh - fits > 1) {
                const int middle = (fits + tooHigh) / 2;
                (HeightWithBoxes(middle) <= height ? fits : tooHigh) = middle;
            }
        }
        const int over = HeightWithBoxes(fits) - height;
        if (over > 0) body_->SetHeightLimit(std::max(0, body_->sizeHint().height() - over));
    }
    layout()->activate();
}

void ReadingForm::ShowForm() { services_.host.ShowFormWindow(this); }

void ReadingForm::HideForm() {
    if (QWidget* window = parentWidget()) window->hide();
}

void ReadingForm::Unload() {
    if (unloading_) return;
    unloading_ = true;
    QWidget* window = parentWidget() ? parentWidget() : this;
    // Hidden with the focus inside, the window would pass it to one of its
    // own hidden controls on the way out.
    if (QWidget* focus = QApplication::focusWidget(); focus && window->isAncestorOf(focus)) focus->clearFocus();
    window->hide();
    services_.host.FormUnloaded(this);
    window->deleteLater();
}

void ReadingForm::reject() { exitButton_->click(); }

// QDialog keeps a default button only while the button's window is the
// dialog; inside the multiple-document area that window is the main window,
// so the form answers Enter and Esc itself. A focused command button takes
// Enter before it gets here (`CommandButton`); an open list's popup keeps its
// keys.
void ReadingForm::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool plain = modifiers == Qt::NoModifier ||
                       (modifiers == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            if (plain) {
                event->accept();
                if (exitButton_->isVisible() && exitButton_->isEnabled()) exitButton_->click();
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

// Qt would let Tab leave the last control for the child window around the
// form, a stop with no name of its own, and come back by another way with
// Shift+Tab. The form goes round its own controls instead, in the order it
// sets, taking each control as it is at that moment (shown, enabled, able
// to take the focus).
bool ReadingForm::focusNextPrevChild(bool next) {
    const QList<QWidget*> stops = TabStops();
    if (stops.isEmpty()) return QDialog::focusNextPrevChild(next);
    const qsizetype count = stops.size();
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    QWidget* stop = stops[to];
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (body_ && body_->isAncestorOf(stop)) body_->ensureWidgetVisible(stop);
    return true;
}

QList<QWidget*> ReadingForm::TabStops() const {
    QList<QWidget*> stops;
    // The focus chain is a ring through the whole main window.
    for (QWidget* widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain()) {
        const bool takesTab = (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
        if (takesTab && isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled())
            stops.append(widget);
    }
    return stops;
}

// The button that Enter presses is drawn as the default one: the focused
// command button, or "&Exit".
void ReadingForm::ShowDefaultButton(QWidget* focus) {
    exitButton_->setDefault(focus == exitButton_ || !qobject_cast<QPushButton*>(focus));
}

}  // namespace kinlume
