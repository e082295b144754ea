#pragma once

#include <QPointer>

#include "shell/test_form.h"

class QPushButton;

namespace kinlume {

class frmSiblingCompatibilityTestDisplay;

// Where the user enters their name and date of birth and a brother's or
// sister's date of birth.
class frmSiblingCompatibilityTestMain : public InputForm {
    Q_OBJECT
public:
    explicit frmSiblingCompatibilityTestMain(FormServices& services);
    QWidget* InitialFocus() const override;

public slots:
    void cmdCompatibilityWithSibling_Click();

protected:
    EntryForm Entries() const override;
    TestForm* ComputeAndFillResult() override;
    TestForm* MakeResultForm() override;

private:
    DatePickers you_;
    DatePickers sibling_;
    QPushButton* cmdCompatibilityWithSibling = nullptr;
    QPointer<frmSiblingCompatibilityTestDisplay> result_;
};

}  // namespace kinlume
