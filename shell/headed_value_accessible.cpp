#include "shell/headed_value_accessible.h"

#include <QAccessibleWidget>

#include "shell/accessible_factory.h"
#include "shell/headed_value.h"

namespace kinlume {

namespace {

class HeadedValueAccessible : public QAccessibleWidget {
public:
    explicit HeadedValueAccessible(HeadedValue* value) : QAccessibleWidget(value, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<HeadedValue*>(widget())->spokenText();
        return QAccessibleWidget::text(kind);
    }

    // The heading and the value are read in the line; apart, the heading
    // would be read twice.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Qt would say that the group box around the line labels it; a screen
    // reader then takes the line for a caption and passes over it when it
    // reads the panel.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
};

}  // namespace

void InstallHeadedValueAccessibility() { InstallAccessibleInterface<HeadedValue, HeadedValueAccessible>(); }

}  // namespace kinlume
