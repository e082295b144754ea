#pragma once

#include <QDialog>

namespace kinlume {

// The About box: what Kinlume is, the maker's site and the branding offer.
// Modal to the whole program; "&OK", Enter or Esc close it.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);
};

}  // namespace kinlume
