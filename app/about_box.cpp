/*
 * Builds the About dialog: a picture beside a column of texts and two links, a grey rule under
 * them, and an OK button at the right. Two local helpers give every text white, word-wrapped
 * program font and every link cyan 9-point font. All lengths are written in twips and handed to
 * TwipsToPixels with this dialog. The box deletes itself once it finishes, and its two links pass
 * their clicks to GoToHomePage and GoToFullBrandInfo.
 */
#include "app/about_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/main_caption.h"
#include "app/pictures.h"
#include "formkit/link_label.h"
#include "formkit/look.h"
#include "formkit/web_links.h"

namespace kinlume {

namespace {

// Texts default to 9 points and regular weight; word wrap lets the long sentences break at the
// width the dialog's fixed width leaves them.
QLabel* CreateText(const char* objectName, const QString& text, QWidget* parent, qreal pointSize = 9,
                   bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFont(ProgramFont(pointSize, bold));
    label->setWordWrap(true);
    SetTextColour(label, Qt::white);
    return label;
}

// Every link gets the same 9-point font; only its object name and text differ.
LinkLabel* CreateLink(const char* objectName, const QString& text, QWidget* parent) {
    auto* link = new LinkLabel(QLatin1String(objectName), text, parent);
    link->setFont(ProgramFont(9));
    SetTextColour(link, colours::kCyan);
    return link;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(kMainCaption);
    setWindowModality(Qt::ApplicationModal);
    // However it closes (OK, Esc, the close box), the box is discarded.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    FillBackground(this, colours::kDarkGreen);

    // The size argument is 1440 twips, converted for the screen this dialog is on.
    auto* picture =
        new Picture(QStringLiteral("Picture1"), QStringLiteral(":/images/about"), TwipsToPixels(1440, this), this);

    auto* title = CreateText("Label2", kMainCaption, this, 12, true);
    auto* about = CreateText("Label1",
                             QStringLiteral("Kinlume is an easy to understand software that describes the "
                                            "compatibility between you and your friends, parents and siblings. This "
                                            "software helps you understand your relationship better and work on the "
                                            "areas that are weak."),
                             this);
    // The visible address comes from SiteAddressForDisplay, so the link's text follows it.
    auto* homePage = CreateLink("lblHomePage", QStringLiteral("Click here to visit ") + SiteAddressForDisplay(), this);
    auto* offer = CreateText("Label3",
                             QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                                            "money online. Get this software fully branded for your website. "),
                             this);
    auto* coBrand = CreateLink("lblCoBrand", QStringLiteral("Click here for more details."), this);

    // A 2-pixel-high horizontal frame filled light grey separates the texts from the button.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(2);
    FillBackground(line, colours::kLightGrey);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is what Enter presses.
    ok->setDefault(true);
    ok->setMinimumWidth(TwipsToPixels(1215, this));
    MakeGreyButton(ok);

    auto* text = new QVBoxLayout;
    text->setSpacing(TwipsToPixels(120, this));
    // The list's order is the top-to-bottom order of the texts and links.
    for (QWidget* widget : std::initializer_list<QWidget*>{title, about, homePage, offer, coBrand})
        text->addWidget(widget);
    auto* top = new QHBoxLayout;
    top->setSpacing(TwipsToPixels(240, this));
    // The picture takes stretch 0 and stays at the top, and the text column takes stretch 1, so
    // all spare width goes to the texts.
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(240, this), TwipsToPixels(240, this), TwipsToPixels(240, this),
                               TwipsToPixels(240, this));
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Only the width is fixed; the height follows from how many lines the wrapped texts need at
    // that width.
    setFixedWidth(TwipsToPixels(8400, this));

    // accept() emits finished, which the earlier connection turns into deleteLater.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(homePage, &LinkLabel::clicked, this, GoToHomePage);
    connect(coBrand, &LinkLabel::clicked, this, GoToFullBrandInfo);
    LetTabReachLinks(this);
    // Focus starts on OK rather than on the first link, so Enter or Space closes the box at once.
    ok->setFocus(Qt::OtherFocusReason);
}

}  // namespace kinlume
