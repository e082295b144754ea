#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "formkit/form_host.h"
#include "readings/reading_order.h"

class QAction;
class QDialog;
class QMdiArea;
class QPushButton;

namespace kinlume {

class FormReserve;
class LinkLabel;
struct ReadingsState;

// The main window: the banner, the reading chooser, the welcome panel over
// the area where the reading forms appear, and the co-branding band with
// "&Exit".
class MainWindow : public QMainWindow, public FormHost {
    Q_OBJECT
public:
    // Offers every reading of the catalogue; their forms share `state`.
    MainWindow(ReadingsState& state, MessageBoxes& messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Unloads every reading form, so that a reading always starts afresh;
    // then opens a fresh input form of `reading`, when one is given.
    void ChooseReading(std::optional<Reading> reading);
    // Unloads every form, the About box included, and ends the program.
    void EndProgram();

    void PrepareForm(ReadingForm* form) override;
    void LoadForm(ReadingForm* form) override;
    void ShowFormWindow(ReadingForm* form) override;
    void FormUnloaded(ReadingForm* form) override;
    void ShowAboutBox() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void captionClicked(int index);
    void captionHovered(int index);
    void welcomePanelHovered();
    void openMenuBar();

private:
    void createActions();
    void createMenus();
    QWidget* createBanner();
    QWidget* createChooser();
    QWidget* createWelcomePanel();
    QWidget* createCoBrandBand();
    void UnloadAllForms();
    // The reading form on show, if any.
    ReadingForm* ShownForm() const;
    void SetWelcomeVisible(bool visible);
    // Fits a loaded form into the area for the forms and keeps it inside.
    void FitForm(ReadingForm* form);
    void MoveInsideArea(QWidget* window, QPoint to);
    void RestoreFocusAfterAboutBox();
    // What waits until the window is on screen: the links join the Tab
    // order and the forms in reserve are made.
    void StartWorkAfterFirstFrame(const QList<LinkLabel*>& links);

    ClipboardGuard* clipboardGuard_;
    FormServices services_;
    // One input form of each reading waits in reserve; declared after the
    // services so that the forms in reserve go before what they use.
    std::array<std::unique_ptr<FormReserve>, kReadingCount> inputReserves_;
    QMdiArea* mdiArea_ = nullptr;
    QWidget* welcomePanel_ = nullptr;
    std::array<LinkLabel*, 8> captions_{};
    std::array<QPushButton*, kReadingCount> chooserButtons_{};
    // The band buttons whose mnemonics step aside while a reading form is shown.
    std::vector<QPushButton*> bandButtons_;
    std::vector<QPointer<ReadingForm>> loadedForms_;
    QPointer<QDialog> aboutBox_;
    // Where the keyboard focus was when the About box opened.
    QPointer<QWidget> focusBeforeAboutBox_;
    bool ending_ = false;

    QAction* exitAction_ = nullptr;
};

}  // namespace kinlume
