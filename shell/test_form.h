#pragma once

#include <QDialog>
#include <QPushButton>
#include <QAction>
#include <QBoxLayout>
#include <QPointer>
#include <initializer_list>

#include "signs/person_entry.h"
#include "signs/readings_state.h"
#include "shell/form_reserve.h"
#include "shell/widgets.h"

class QAction;
class QBoxLayout;
class QLabel;
class QComboBox;
class QGridLayout;
class QMdiSubWindow;
class QMenuBar;
class QVBoxLayout;

namespace kinlume {

class ClipboardGuard;
class LinkLabel;
class MessageBoxes;
class NameBox;
class ProfileBox;
class TestForm;

// What the main window does for the test forms that live inside it.
class TestFormHost {
public:
    virtual ~TestFormHost() = default;
    // Puts a form into a child window of its own and lays it out, without
    // loading it: the window stays outside the main window until
    // LoadTestForm.
    virtual void PrepareTestForm(TestForm* form) = 0;
    // Puts a freshly loaded form, prepared or not, into the main window in
    // its own child window, placed at the top and centred on the screen's
    // width; the form stays hidden.
    virtual void LoadTestForm(TestForm* form) = 0;
    // Shows a loaded form; the welcome panel goes behind it.
    virtual void ShowTestFormWindow(TestForm* form) = 0;
    // Called as a form unloads: the welcome panel becomes visible again.
    virtual void TestFormUnloaded(TestForm* form) = 0;
    virtual void ShowAboutBox() = 0;
};

// What every test form is handed.
struct FormServices {
    ReadingsState& state;
    MessageBoxes& messages;
    ClipboardGuard& clipboardGuard;
    TestFormHost& host;
};

// The order in which choosing a test unloads the forms that are loaded.
enum class UnloadOrder { FriendshipInput, ParentInput, SiblingInput, FriendshipResult, ParentResult, SiblingResult };

// The part that all six test forms share: the forum banner at the top, the
// co-branding band with the command buttons at the foot, the Help, Donate
// and Make Money menus, "&Exit" as default and cancel button, and unloading.
// A test form is a dialog so that Enter and Esc reach "&Exit".
class TestForm : public QDialog {
    Q_OBJECT
public:
    TestForm(FormServices& services, const QString& objectName, const QString& caption, UnloadOrder order);

    UnloadOrder unloadOrder() const { return order_; }
    // Where the keyboard focus goes when the form is first shown.
    virtual QWidget* InitialFocus() const = 0;
    bool isUnloading() const { return unloading_; }

    void ShowForm();
    void HideForm();
    // Discards the form; the main window shows its welcome panel again.
    void Unload();

public slots:
    void cmdExit_Click();
    void Label61_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuDonate_Click();
    void mnuAbout_Click();
    void mnuMakeMoneyOnline_Click();

protected:
    // Lays the form out: menu bar, banner, the form's own body, and the brand
    // band with "&Exit" followed by the given buttons, left to right.
    void BuildFrame(QWidget* body, BrandInFront front, std::initializer_list<QPushButton*> buttonsAfterExit);
    // The File menu holds the given entries and "E&xit"; Help, Donate and Make
    // Money are alike on every form, the result forms naming their separators
    // and their update entry a little differently.
    void CreateMenus(std::initializer_list<QAction*> fileEntries, bool resultForm);
    QPushButton* CreateButton(const QString& objectName, const QString& caption);
    QAction* CreateAction(const QString& objectName, const QString& text);

    void reject() override;

    FormServices& services_;
    QMenuBar* menuBar_ = nullptr;
    QPushButton* cmdExit = nullptr;
    QAction* mnuExit = nullptr;

private:
    UnloadOrder order_;
    bool unloading_ = false;
};

// One person's date of birth: three pick-only lists under their headings.
struct DatePickers {
    QComboBox* day = nullptr;
    QComboBox* month = nullptr;
    QComboBox* year = nullptr;
    BirthDate date() const;
    // The sign of the picked day and month; the year plays no part.
    std::optional<std::string_view> SunSign() const;
};

// The object names of one row of date lists and its captions.
struct DateRowNames {
    const char* dateHeading;
    const char* monthHeading;
    const char* yearHeading;
    const char* caption;
    const char* captionText;
    const char* day;
    const char* month;
    const char* year;
};

// The input forms' shared part: person blocks, the name filter, validation
// and the run that leads to the result form.
class InputForm : public TestForm {
    Q_OBJECT
public:
    InputForm(FormServices& services, const QString& objectName, const QString& caption, UnloadOrder order);
    // Checks the entries; on failure shows the message, moves the focus where
    // the check says and returns false.
    bool ValidateEntries();

protected:
    // Adds "Name" and its box as row `row` of a person block.
    NameBox* AddNameRow(QGridLayout* grid, int row, const char* labelName, const char* boxName);
    // Adds the headings and the three lists as rows `row` and `row + 1`.
    DatePickers AddDateRow(QGridLayout* grid, int row, const DateRowNames& names);
    // A framed person block with its grid.
    QGridLayout* AddPersonBlock(QVBoxLayout* into, const char* frameName, const QString& caption);

    // The form's entries as the validation sees them.
    virtual EntryForm Entries() const = 0;
    // The box that a failed name check sends the focus to: the user's own
    // name box, unless a form has more.
    virtual NameBox* NameBoxForFocus(FocusAfterFailure focus) const;
    // Derives the signs, computes and fills the result form; called after a
    // successful validation.
    virtual TestForm* ComputeAndFillResult() = 0;
    // A new result form of this test, not yet loaded.
    virtual TestForm* MakeResultForm() = 0;
    // Each time the form is shown, a result form is made in reserve once it
    // has been painted, so that the run does not have to make one.
    void showEvent(QShowEvent* event) override;

    // Validate, compute, fill, then swap this form for its result form.
    void RunTest();

    // Adds the run button at the foot of the body and the File menu entry
    // that does the same, both calling the form's handler, then lays the
    // form out. Returns the button.
    template <typename Form>
    QPushButton* FinishInputForm(QWidget* body, QBoxLayout* bodyLayout, const QString& buttonName,
                                 const QString& actionName, const QString& caption, void (Form::*handler)()) {
        QPushButton* button = CreateButton(buttonName, caption);
        bodyLayout->addWidget(button);
        QAction* run = CreateAction(actionName, caption);
        CreateMenus({run}, false);
        BuildFrame(body, BrandInFront::FullBrand, {});
        auto* form = static_cast<Form*>(this);
        connect(button, &QPushButton::clicked, form, handler);
        connect(run, &QAction::triggered, form, handler);
        return button;
    }

    NameBox* txtName = nullptr;

    // The result form, loaded (and placed) the first time a run needs it:
    // the one in reserve, or a new one.
    template <typename Result>
    Result* LoadedResultForm(QPointer<Result>& result) {
        if (!result) {
            result = static_cast<Result*>(resultReserve_.Take());
            services_.host.LoadTestForm(result);
        }
        return result;
    }

private:
    FormReserve resultReserve_;
};

// The result forms' shared part: "&Back", which returns to the input form.
class ResultForm : public TestForm {
    Q_OBJECT
public:
    ResultForm(FormServices& services, const QString& objectName, const QString& caption, UnloadOrder order,
               TestForm* inputForm);

public slots:
    void cmdBack_Click();

protected:
    // The brand band and the menus with "&Back" and "E&xit".
    void BuildResultFrame(QWidget* body, BrandInFront front);
    // A heading over a centred value label; the value's accessible name says
    // what it holds ("Your Sun Sign: Leo").
    QLabel* AddHeadedValue(QBoxLayout* into, const char* headingName, const QString& heading, const char* valueName);
    // A heading over a profile box.
    ProfileBox* AddHeadedProfile(QBoxLayout* into, const char* headingName, const QString& heading,
                                 const char* boxName);
    // A wide label of several lines for a sentence about the pair.
    QLabel* AddSentence(QBoxLayout* into, const char* objectName, const QString& whatItHolds);
    static void SetValue(QLabel* valueLabel, std::string_view value);
    QWidget* InitialFocus() const override;
    // Profile boxes out of sight (on another tab) get their text too by the
    // time the form is on screen.
    void showEvent(QShowEvent* event) override;

    QPushButton* cmdBack = nullptr;
    QAction* mnuFileBack = nullptr;

private:
    QPointer<TestForm> inputForm_;
};

}  // namespace kinlume
