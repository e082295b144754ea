/*
 * Gives LinkLabel a screen-reader interface that is chosen afresh on each query from the label's
 * link and covered flags. A label that opens something shows as a link with a press action bound
 * to Space, a covered one is reported as invisible, and an unnamed one is named by its shown text.
 * The install call registers this interface for LinkLabel.
 */
#include "formkit/link_accessible.h"

#include <QAccessibleWidget>
#include <QTextDocument>

#include "formkit/accessible_factory.h"
#include "formkit/link_label.h"

namespace kinlume {

namespace {

// A caption as it is shown: a label that labels a control shows "&&" as "&"
// and its mnemonic's '&' not at all.
QString WithoutMnemonic(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // For "Save && E&xit" the first '&' of the pair is dropped and the second kept, and the
        // '&' before 'x' is dropped, giving "Save & Exit"; a '&' at the very end is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown.append(caption[i]);
    }
    return shown;
}

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return label()->isLink() ? QAccessible::Link : QAccessible::StaticText; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (label()->isCovered()) state.invisible = true;
        if (label()->isLink()) state.linked = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        // An explicit accessible name, and every kind of text other than Name, come from Qt's
        // default; only an unnamed label is named by its shown text.
        if (kind != QAccessible::Name || !label()->accessibleName().isEmpty()) return QAccessibleWidget::text(kind);
        QString shown = label()->text();
        // Rich text is reduced to its plain text so that markup is not read out.
        if (Qt::mightBeRichText(shown)) {
            QTextDocument document;
            document.setHtml(shown);
            shown = document.toPlainText();
        }
        // The mnemonic is stripped only when a buddy is set, since only then does the label show
        // it that way.
        return label()->buddy() ? WithoutMnemonic(shown) : shown;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy())
            found.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        return found;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is offered under the same test doAction applies, so a covered label or one that is
        // not a link offers no press.
        if (label()->isLink() && !label()->isCovered()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction() || !label()->isLink() || label()->isCovered()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Pressed after the screen reader's call has returned, as a click
        // would be: what the link opens may take the label's window away.
        LinkLabel* link = label();
        QMetaObject::invokeMethod(link, [link] { emit link->clicked(); }, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        // Space is advertised only for a label that can take the focus, since only a focused label
        // gets the key.
        if (action == pressAction() && label()->focusPolicy() != Qt::NoFocus) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

}  // namespace

void InstallLinkAccessibility() { InstallAccessibleInterface<LinkLabel, LinkAccessible>(); }

}  // namespace kinlume
