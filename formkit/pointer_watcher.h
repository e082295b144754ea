#pragma once

#include <QObject>

class QWidget;

namespace kinlume {

// Reports clicks and pointer moves over a widget and keeps them from
// reaching the widget behind it.
class PointerWatcher : public QObject {
    Q_OBJECT
public:
    explicit PointerWatcher(QWidget* watched, bool handPointer);
signals:
    void clicked();
    void mouseMoved();
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
private:
    bool pressed_ = false;
};

}  // namespace kinlume
