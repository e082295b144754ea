#pragma once

#include <QPointer>

#include "shell/test_form.h"

class QPushButton;

namespace kinlume {

class frmParentCompatibilityTestDisplay;

// Where the user enters their name and date of birth and their father's and
// mother's dates of birth.
class frmParentCompatibilityTestMain : public InputForm {
    Q_OBJECT
public:
    explicit frmParentCompatibilityTestMain(FormServices& services);
    QWidget* InitialFocus() const override;

public slots:
    void cmdCompatibilityWithParent_Click();
    void Label19_Click();

protected:
    EntryForm Entries() const override;
    TestForm* ComputeAndFillResult() override;
    TestForm* MakeResultForm() override;

private:
    DatePickers you_;
    DatePickers father_;
    DatePickers mother_;
    QPushButton* cmdCompatibilityWithParent = nullptr;
    QPointer<frmParentCompatibilityTestDisplay> result_;
};

}  // namespace kinlume
