/*
 * Makes the light-blue bands and the brand spot, where two link labels are stacked in one grid
 * cell so that only the one raised in front is seen. The one behind is marked covered, and each
 * label's click calls its own offer's GoTo function.
 */
#include "formkit/bands.h"

#include <QGridLayout>

#include "formkit/link_label.h"
#include "formkit/look.h"
#include "formkit/web_links.h"

namespace kinlume {

QFrame* CreateBand(const QString& objectName, QWidget* parent) {
    auto* band = new QFrame(parent);
    band->setObjectName(objectName);
    FillBackground(band, colours::kBand);
    return band;
}

// Both labels go into cell (0, 0) of one grid, so they overlap exactly; a width of 0 or less
// leaves their width free.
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
    (front == BrandInFront::CoBrand ? fullBrand : coBrand)->setCovered(true);
    // The spot is the context of both connections, so they end when the spot is destroyed.
    QObject::connect(coBrand, &LinkLabel::clicked, spot, [] { GoToCoBrandInfo(); });
    QObject::connect(fullBrand, &LinkLabel::clicked, spot, [] { GoToFullBrandInfo(); });
    return spot;
}

}  // namespace kinlume
