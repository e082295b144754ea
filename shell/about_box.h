#pragma once

#include <QDialog>

namespace kinlume {

// The About box: what Kinlume is, the maker's site and the branding offer.
// Modal to the whole program; "&OK", Enter or Esc close it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent);

public slots:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();
};

}  // namespace kinlume
