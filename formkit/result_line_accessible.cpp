#include "formkit/result_line_accessible.h"

#include <QAccessibleWidget>

#include "formkit/accessible_factory.h"
#include "formkit/result_line.h"

namespace kinlume {

namespace {

class ResultLineAccessible : public QAccessibleWidget {
public:
    explicit ResultLineAccessible(ResultLine* value) : QAccessibleWidget(value, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<ResultLine*>(widget())->spokenText();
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

void InstallResultLineAccessibility() { InstallAccessibleInterface<ResultLine, ResultLineAccessible>(); }

}  // namespace kinlume
