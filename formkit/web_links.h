#pragma once

#include <QString>
#include <QUrl>

namespace kinlume {

// The pages of the maker's web site that the program opens. The addresses
// live here and nowhere else.
enum class WebPage { OnlineHelp, HomePage, UpdatePage, DonationInfo, CoBrandInfo, FullBrandInfo };

QUrl WebPageAddress(WebPage page);

// The site's address as shown to the user in the About box.
QString SiteAddressForDisplay();

// Hands the address to the desktop's default handler and returns at once; a
// page that cannot be opened is not reported.
void OpenWebPage(const QUrl& address);

// The promotional lines that lead to those pages.
extern const QString kMainBannerText;   // the main window's forum banner
extern const QString kFormBannerText;   // the reading forms' forum banner
extern const QString kCoBrandOfferText;
extern const QString kFullBrandOfferText;

void GoToOnlineHelp();
void GoToHomePage();
void GoToUpdatePage();
void GoToDonationInfo();
void GoToCoBrandInfo();
void GoToFullBrandInfo();

}  // namespace kinlume
