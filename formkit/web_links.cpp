/*
 * Maps each WebPage value to an address built from one site root and opens it with the desktop's
 * default handler, without waiting or reporting failure. The GoTo functions each pair one page
 * with OpenWebPage. The banner and offer texts are fixed strings that the windows show as links to
 * those pages.
 */
#include "formkit/web_links.h"

#include <QDesktopServices>

namespace kinlume {
namespace {

// Reserved example addresses until the maker's real pages are set.
constexpr const char* kSite = "https://www.kinlume.example";

}  // namespace

// The host in these texts is spelled out in the strings, so changing kSite does not change them.
const QString kMainBannerText = QStringLiteral(
    "Visit the Kinlume forum at www.kinlume.example - share your readings and meet other stargazers");
const QString kFormBannerText = QStringLiteral(
    "Talk about your readings with other stargazers in the Kinlume forum at www.kinlume.example");
const QString kCoBrandOfferText = QStringLiteral(
    "Co-brand this software for your site. Click here to find out how Kinlume can carry your name and links.");
const QString kFullBrandOfferText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software "
    "fully branded for your website. Click here for more details.");

QUrl WebPageAddress(WebPage page) {
    // Each case appends its path to this root, so every page follows a change to kSite.
    const QString site = QString::fromLatin1(kSite);
    switch (page) {
        case WebPage::OnlineHelp: return QUrl(site + QStringLiteral("/help"));
        case WebPage::HomePage: return QUrl(site + QStringLiteral("/"));
        case WebPage::UpdatePage: return QUrl(site + QStringLiteral("/download"));
        case WebPage::DonationInfo: return QUrl(site + QStringLiteral("/donate"));
        case WebPage::CoBrandInfo: return QUrl(site + QStringLiteral("/cobrand"));
        case WebPage::FullBrandInfo: return QUrl(site + QStringLiteral("/fullbrand"));
    }
    // Every enumerator has a case above, so only a value outside the enum reaches here and gets an
    // empty QUrl.
    return {};
}

QString SiteAddressForDisplay() { return QString::fromLatin1(kSite).mid(8); }

void OpenWebPage(const QUrl& address) {
    // The outcome is deliberately ignored: with no browser nothing happens.
    (void)QDesktopServices::openUrl(address);
}

void GoToOnlineHelp() { OpenWebPage(WebPageAddress(WebPage::OnlineHelp)); }
void GoToHomePage() { OpenWebPage(WebPageAddress(WebPage::HomePage)); }
void GoToUpdatePage() { OpenWebPage(WebPageAddress(WebPage::UpdatePage)); }
void GoToDonationInfo() { OpenWebPage(WebPageAddress(WebPage::DonationInfo)); }
void GoToCoBrandInfo() { OpenWebPage(WebPageAddress(WebPage::CoBrandInfo)); }
void GoToFullBrandInfo() { OpenWebPage(WebPageAddress(WebPage::FullBrandInfo)); }

}  // namespace kinlume
