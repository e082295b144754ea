// Makes the README's pictures of the real windows: the main window, each
// input form and each result form, with sample entries, and a result on a
// desktop with a dark colour scheme.
//   make_screenshots <output folder>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app/main_window.h"
#include "app/pictures.h"
#include "formkit/look.h"
#include "formkit/message_boxes.h"
#include "readings/readings_state.h"
#include "test_support/dark_scheme.h"

namespace {

// Answers Ok to every message without showing a box, so no dialog blocks the run or ends up in a
// picture.
class SilentMessageBoxes final : public kinlume::MessageBoxes {
public:
    QMessageBox::StandardButton Show(QWidget*, const QString&, QMessageBox::StandardButtons) override {
        return QMessageBox::Ok;
    }
};

// Ends the tool with qFatal when a named child is missing, so a renamed widget stops the run
// instead of saving a wrong picture.
template <typename T>
T* Find(QWidget* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (!found) qFatal("no %s", qPrintable(name));
    return found;
}

// Five rounds of event handling let layouts and repaints finish. They also delete objects queued
// with deleteLater, so forms closed by a click are gone before the grab.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Renders the whole main window into a PNG named after the step, in the output folder.
void Save(QWidget* window, const QString& folder, const QString& name) {
    Settle();
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Chooses an entry by its position in the list, not by its text, and fires the combo's change
// signals as a user's choice would.
void Pick(QWidget* form, const char* name, int index) { Find<QComboBox>(form, QLatin1String(name))->setCurrentIndex(index); }

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setFont(kinlume::ProgramFont(9));
    QApplication::setWindowIcon(kinlume::ProgramIcon());
    // The output folder is optional and defaults to the current directory. mkpath also creates any
    // missing parent folders.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    SilentMessageBoxes messages;
    kinlume::ReadingsState state;
    kinlume::MainWindow window(state, messages);
    // A fixed size keeps every picture the same dimensions.
    window.resize(1280, 960);
    window.show();
    Save(&window, folder, QStringLiteral("main-window"));

    // test is the number in the main window's cmdSelectOption_ button, so runs can come in any
    // order. picks hold list positions, and friendName is null where the form has no friend field.
    struct Run {
        int test;
        const char* input;
        const char* name;
        const char* button;
        std::vector<std::pair<const char*, int>> picks;
        const char* friendName;
    };
    const std::vector<Run> runs{
        {0, "frmFriendshipCompatibilityTestMain", "friendship", "cmdCompatibilityWithFriend",
         {{"cboDate", 13}, {"cboMonth", 7}, {"cboYear", 92}, {"cboFriendDate", 2}, {"cboFriendMonth", 5},
          {"cboFriendYear", 93}},
         "SAM"},
        {2, "frmSiblingCompatibilityTestMain", "sibling", "cmdCompatibilityWithSibling",
         {{"cboDate", 13}, {"cboMonth", 7}, {"cboYear", 92}, {"cboSiblingDate", 9}, {"cboSiblingMonth", 2},
          {"cboSiblingYear", 96}},
         nullptr},
        {1, "frmParentCompatibilityTestMain", "parent", "cmdCompatibilityWithParent",
         {{"cboDate", 13}, {"cboMonth", 7}, {"cboYear", 92}, {"cboFatherDate", 4}, {"cboFatherMonth", 3},
          {"cboFatherYear", 60}, {"cboMotherDate", 25}, {"cboMotherMonth", 10}, {"cboMotherYear", 63}},
         nullptr},
    };
    // Opens a reading on the main window with its sample entries.
    auto fill = [&window](const Run& run) {
        // For example, test 2 clicks cmdSelectOption_2, which opens the sibling form named in
        // input.
        Find<QPushButton>(&window, QStringLiteral("cmdSelectOption_%1").arg(run.test))->click();
        auto* input = Find<QWidget>(&window, QLatin1String(run.input));
        Find<QLineEdit>(input, QStringLiteral("txtName"))->setText(QStringLiteral("ALEX"));
        if (run.friendName) Find<QLineEdit>(input, QStringLiteral("txtFriendName"))->setText(QLatin1String(run.friendName));
        for (const auto& [picker, index] : run.picks) Pick(input, picker, index);
        return input;
    };
    for (const Run& run : runs) {
        QWidget* input = fill(run);
        Save(&window, folder, QLatin1String(run.name) + QStringLiteral("-input"));
        Find<QPushButton>(input, QLatin1String(run.button))->click();
        Save(&window, folder, QLatin1String(run.name) + QStringLiteral("-result"));
        // Only results that contain this tab widget get a third picture, showing its second tab.
        if (auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))) {
            tabs->setCurrentIndex(1);
            Save(&window, folder, QLatin1String(run.name) + QStringLiteral("-result-compatibility"));
        }
    }

    // The first reading's result once more, on a desktop with a dark scheme.
    QApplication::setPalette(kinlume::testing::DarkDesktopPalette());
    // The friendship run. The palette is set before fill reopens it, so the new form is drawn
    // dark.
    const Run& first = runs.front();
    Find<QPushButton>(fill(first), QLatin1String(first.button))->click();
    Save(&window, folder, QLatin1String(first.name) + QStringLiteral("-result-dark"));
    // Returns without entering the event loop; the event handling in Settle is all the windows
    // get.
    return 0;
}
