#pragma once

#include <QFrame>

namespace kinlume {

// A plain frame that can be clicked and reports pointer moves over its
// background.
class PointerFrame : public QFrame {
    Q_OBJECT
public:
    PointerFrame(const QString& objectName, QWidget* parent);
signals:
    void clicked();
    void mouseMoved();
};

}  // namespace kinlume
