#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "shell/test_form.h"

class QAction;
class QMdiArea;
class QPushButton;

namespace kinlume {

class ClipboardGuard;
class FormReserve;
class LinkLabel;
class MessageBoxes;

// The main window: the banner, the test chooser, the welcome panel over the
// area where the test forms appear, and the co-branding band with "&Exit".
class frmMDI : public QMainWindow, public TestFormHost {
    Q_OBJECT
public:
    frmMDI(ReadingsState& state, MessageBoxes& messages, QWidget* parent = nullptr);
    ~frmMDI() override;

    // Opens a test: 0 friendship, 1 parent, 2 sibling. Any loaded test form
    // is unloaded first, so a test always starts afresh; any other index only
    // unloads.
    void ShowTestForm(int testIndex);
    // Unloads every form, the About box included, and ends the program.
    void EndProgram();

    void PrepareTestForm(TestForm* form) override;
    void LoadTestForm(TestForm* form) override;
    void ShowTestFormWindow(TestForm* form) override;
    void TestFormUnloaded(TestForm* form) override;
    void ShowAboutBox() override;

public slots:
    void cmdSelectOption_Click(int index);
    void lblCaption_Click(int index);
    void lblCaption_MouseMove(int index);
    void picMain_MouseMove();
    void cmdMdiExit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createMenus();
    QWidget* createBanner();
    QWidget* createChooser();
    QWidget* createWelcomePanel();
    QWidget* createCoBrandBand();
    void UnloadAllTestForms();
    void SetWelcomeVisible(bool visible);
    TestForm* CreateInputForm(int testIndex);

    ClipboardGuard* clipboardGuard_;
    FormServices services_;
    // One input form of each test waits in reserve; declared after the
    // services so that the forms in reserve go before what they use.
    std::array<std::unique_ptr<FormReserve>, 3> inputReserves_;
    QMdiArea* mdiArea_ = nullptr;
    QWidget* picMain_ = nullptr;
    std::array<LinkLabel*, 8> lblCaption_{};
    // The band buttons whose mnemonics step aside while a test form is shown.
    std::vector<QPushButton*> bandButtons_;
    std::vector<QPointer<TestForm>> loadedForms_;
    QPointer<QDialog> aboutBox_;
    bool ending_ = false;
    bool reservesStarted_ = false;

    QAction* mnuExit_ = nullptr;
    QAction* mnuOnline_ = nullptr;
    QAction* mnuVisit_ = nullptr;
    QAction* mnuUpdate_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    QAction* mnuDonate_ = nullptr;
    QAction* mkmoney_ = nullptr;
};

}  // namespace kinlume
