#pragma once

#include <QFrame>

namespace kinlume {

// A band of the program's light blue across a window, as at the top and
// foot of the main window and of every reading form.
QFrame* CreateBand(const QString& objectName, QWidget* parent);

// The co-branding offer and the fully branded offer share one spot on the
// main window and on every reading form; only the label in front is seen and
// can be clicked. A width of 0 lets the spot take the room it is given.
enum class BrandInFront { FullBrand, CoBrand };
QWidget* CreateBrandSpot(QWidget* parent, BrandInFront front, int width);

}  // namespace kinlume
