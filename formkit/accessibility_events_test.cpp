#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "formkit/accessibility_events.h"

namespace kinlume {

namespace {

struct Heard {
    const QObject* object;
    QAccessible::Event type;
    bool operator==(const Heard&) const = default;
};

// What the program tells screen readers, as the next handler in line sees it.
QList<Heard> heard;
void Hear(QAccessibleEvent* event) { heard.append({event->object(), event->type()}); }

qsizetype CountOf(const Heard& what) { return heard.count(what); }

}  // namespace

class AccessibilityEventsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(Hear);
        InstallAccessibilityEventFilters();
        // Qt tells screen readers anything once it has reached the accessibility bus.
        QTRY_VERIFY(QAccessible::isActive());
    }
    void init() { heard.clear(); }

    // A name set while a control is hidden (a result on a page not yet
    // shown) is told once the control is shown, after it is told shown.
    void nameSetWhileHiddenIsToldOnShow() {
        QWidget page;
        auto* verdict = new QLabel(QStringLiteral("lblVerdict"), &page);
        (new QVBoxLayout(&page))->addWidget(verdict);
        verdict->setText(QStringLiteral("Good"));
        verdict->setText(QStringLiteral("Excellent"));
        QCOMPARE(CountOf({verdict, QAccessible::NameChanged}), 0);

        page.show();
        QCOMPARE(CountOf({verdict, QAccessible::NameChanged}), 1);
        QVERIFY(heard.indexOf(Heard{verdict, QAccessible::ObjectShow}) <
                heard.indexOf(Heard{verdict, QAccessible::NameChanged}));

        // Shown again with nothing changed: nothing to tell.
        page.hide();
        heard.clear();
        page.show();
        QCOMPARE(CountOf({verdict, QAccessible::ObjectShow}), 1);
        QCOMPARE(CountOf({verdict, QAccessible::NameChanged}), 0);
    }

    // A change to a control on show goes straight through, once.
    void nameSetWhileShownIsToldAtOnce() {
        QLabel verdict(QStringLiteral("lblVerdict"));
        verdict.show();
        heard.clear();
        verdict.setText(QStringLiteral("Good"));
        QCOMPARE(heard, (QList<Heard>{{&verdict, QAccessible::NameChanged}}));
    }

    // A control destroyed while hidden leaves nothing behind to be told.
    void controlGoneWhileHiddenIsForgotten() {
        QWidget page;
        auto* verdict = new QLabel(&page);
        verdict->setText(QStringLiteral("Good"));
        delete verdict;
        auto* other = new QLabel(&page);
        page.show();
        QCOMPARE(CountOf({other, QAccessible::NameChanged}), 0);
        for (const Heard& event : heard) QVERIFY(event.type != QAccessible::NameChanged);
    }
};

}  // namespace kinlume

QTEST_MAIN(kinlume::AccessibilityEventsTest)
#include "accessibility_events_test.moc"
