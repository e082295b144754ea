/*
 * Builds the readings table that the window tests run against, once, on its first call, and turns
 * it into one data row per reading. Describe names a widget in failure messages.
 */
#include "test_support/gui_test_support.h"

namespace kinlume::testing {

// Spelled out here rather than taken from the program's own tables, so that
// a misnamed form or control shows.
const QList<KnownReading>& KnownReadings() {
    // The entries are in chooser order, so each entry's first field equals its position, 0 to 2.
    static const QList<KnownReading> readings{
        {0, "frmFriendshipCompatibilityTestMain", "frmFriendshipCompatibilityTestDisplay",
         "cmdCompatibilityWithFriend", "mnuGeCompatibilityWithFriend", "Get My Compatibility With My &Friend",
         {"txtName", "txtFriendName"}},
        {1, "frmParentCompatibilityTestMain", "frmParentCompatibilityTestDisplay", "cmdCompatibilityWithParent",
         "mnuGetCompatibility", "Get My Compatibility With My &Parents", {"txtName"}},
        {2, "frmSiblingCompatibilityTestMain", "frmSiblingCompatibilityTestDisplay", "cmdCompatibilityWithSibling",
         "mnuGetMyCompatibilityWithSibling", "Get My Compatibility With My Brother / Sister", {"txtName"}},
    };
    return readings;
}

void AddKnownReadingRows() {
    QTest::addColumn<KnownReading>("run");
    // Call this only from a test's data function. Rows are named by the input forms' object names,
    // which differ for each reading.
    for (const KnownReading& run : KnownReadings()) QTest::newRow(qPrintable(run.input)) << run;
}

// A widget without a text property shows ''. A longer text is cut to its first 40 characters.
QString Describe(const QWidget* widget) {
    return QStringLiteral("%1 (%2) '%3'")
        .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()),
             widget->property("text").toString().left(40));
}

}  // namespace kinlume::testing
