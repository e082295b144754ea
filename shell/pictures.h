#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace kinlume {

// The program's icon, drawn for every size the desktop asks for, so that it
// stays sharp on screens with more pixels per point.
QIcon ProgramIcon();

// One of the window pictures, a square of `side` pixels at the screen's
// logical resolution. It is drawn from the PNG made for ordinary screens
// (`<base>.png`) or for double-density ones (`<base>@2x.png`), whichever
// is nearer, and scaled smoothly to the screen's exact density.
class Picture final : public QWidget {
public:
    Picture(const QString& objectName, const QString& base, int side, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString base_;
    QPixmap drawn_;
};

}  // namespace kinlume
