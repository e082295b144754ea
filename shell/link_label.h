#pragma once

#include <QFrame>
#include <QLabel>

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

// A label that can be clicked; pointer moves over it stop at the label.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, const QString& text, QWidget* parent, bool handPointer = true);
signals:
    void clicked();
    void mouseMoved();
};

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
