/*
 * Declares the friendship input form, the widgets it keeps for its two people and its run button,
 * and the InputForm hooks it overrides for a run.
 */
#pragma once

#include <QPointer>

#include "shell/test_form.h"

class QPushButton;

namespace kinlume {

class frmFriendshipCompatibilityTestDisplay;

// Where the user enters their own and a friend's name and date of birth.
class frmFriendshipCompatibilityTestMain : public InputForm {
    Q_OBJECT
public:
    explicit frmFriendshipCompatibilityTestMain(FormServices& services);
    QWidget* InitialFocus() const override;

public slots:
    void cmdCompatibilityWithFriend_Click();

protected:
    EntryForm Entries() const override;
    NameBox* NameBoxForFocus(FocusAfterFailure focus) const override;
    TestForm* ComputeAndFillResult() override;
    TestForm* MakeResultForm() override;

private:
    NameBox* txtFriendName = nullptr;
    // Day, month and year lists for the user; Entries reads date() from them and
    // ComputeAndFillResult reads SunSign().
    DatePickers you_;
    DatePickers friend_;
    QPushButton* cmdCompatibilityWithFriend = nullptr;
    // A QPointer turns null when the display form is destroyed, so it never dangles.
    QPointer<frmFriendshipCompatibilityTestDisplay> result_;
};

}  // namespace kinlume
