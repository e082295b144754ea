#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace kinlume {

// The program's icon, drawn for every size the desktop asks for, so that it
// stays sharp on screens with more pixels per point.
QIcon ProgramIcon();
// The sizes it comes drawn at, and the file of each.
QList<int> ProgramIconSizes();
QString ProgramIconFile(int size);

// Makes the program's icon every window's. Where Qt draws a window's title
// bar itself (on Wayland) the icon is part of the first frame and is set at
// once; an X11 window manager is handed every size of it, the largest ones
// for screens at 200 %, which is left until `mainWindow` is on screen.
void UseProgramIcon(QWidget* mainWindow);

// One of the window pictures, a square of `side` pixels at the screen's
// logical resolution. It is drawn from the PNG made for ordinary screens
// (`<base>.png`) or for double-density ones (`<base>@2x.png`), whichever
// is nearer, and scaled smoothly to the screen's exact density.
class Picture final : public QWidget {
public:
    Picture(const QString& objectName, const QString& base, int side, QWidget* parent);
    // The PNG the picture is drawn from at the widget's screen density.
    QString source() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString base_;
    QPixmap drawn_;
};

}  // namespace kinlume
