/*
 * Derives the readings table from the program's own reading list. Form names come from each
 * reading's windows, while run buttons, menu entries and name boxes come from a local array
 * indexed by ReadingIndex. The list is built once, on the first call, in kAllReadings order.
 */
#include "testing/gui_test_support.h"

namespace kinlume::testing {

const QList<KnownReading>& KnownReadings() {
    struct RunControls {
        const char* button;
        const char* action;
        const char* text;
        QStringList nameBoxes;
    };
    // In reading order, as kReadingWindows.
    static const std::array<RunControls, kReadingCount> runs{{
        {"cmdCompatibilityWithFriend", "mnuGeCompatibilityWithFriend", "Get My Compatibility With My &Friend",
         {"txtName", "txtFriendName"}},
        {"cmdCompatibilityWithParent", "mnuGetCompatibility", "Get My Compatibility With My &Parents", {"txtName"}},
        {"cmdCompatibilityWithSibling", "mnuGetMyCompatibilityWithSibling",
         "Get My Compatibility With My Brother / Sister", {"txtName"}},
    }};
    // An immediately called lambda fills the static list. Each reading's run controls are looked
    // up by ReadingIndex, so the array above needs an entry at every index below kReadingCount.
    static const QList<KnownReading> readings = [] {
        QList<KnownReading> list;
        for (Reading reading : kAllReadings) {
            const ReadingWindows& windows = WindowsOf(reading);
            const RunControls& run = runs[ReadingIndex(reading)];
            // The chooser field is the reading's ReadingIndex, converted to int.
            list.append({static_cast<int>(ReadingIndex(reading)), QLatin1String(windows.inputForm),
                         QLatin1String(windows.resultForm), QLatin1String(run.button), QLatin1String(run.action),
                         QLatin1String(run.text), run.nameBoxes});
        }
        return list;
    }();
    return readings;
}

void AddKnownReadingRows() {
    QTest::addColumn<KnownReading>("run");
    // Rows are named by the input forms' object names, one row per reading.
    for (const KnownReading& run : KnownReadings()) QTest::newRow(qPrintable(run.input)) << run;
}

QString Describe(const QWidget* widget) {
    return QStringLiteral("%1 (%2) '%3'")
        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()),
             widget->property("text").toString().left(40));
}

}  // namespace kinlume::testing
