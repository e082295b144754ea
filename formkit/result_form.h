#pragma once

#include <QPointer>
#include <string_view>

#include "formkit/reading_form.h"

class QBoxLayout;

namespace kinlume {

class ResultLine;
class ProfileBox;

// The result forms' shared part: "&Back", which returns to the input form,
// and the result lines, profiles and sentences they are made of.
class ResultForm : public ReadingForm {
    Q_OBJECT
public:
    // The form of the same reading as `inputForm`, which "&Back" returns to.
    ResultForm(FormServices& services, ReadingForm* inputForm);
    // Fills the form with the reading's latest results.
    virtual void ShowReading() = 0;
    // Discards the form and shows its input form again, entries and all.
    void GoBack();

protected:
    // The brand band and the menus with "&Back" and "E&xit".
    void BuildResultFrame(QWidget* body, BrandInFront front);
    // A heading over a centred value label, which screen readers read as one
    // line ("Your Sun Sign: Leo").
    ResultLine* AddResultLine(QBoxLayout* into, const char* headingName, const QString& heading,
                                const char* valueName);
    // A heading over a profile box.
    ProfileBox* AddHeadedProfile(QBoxLayout* into, const char* headingName, const QString& heading,
                                 const char* boxName);
    // A wide label of several lines for a sentence about the pair, read with
    // what it is about.
    ResultLine* AddSentence(QBoxLayout* into, const char* objectName, const QString& whatItHolds);
    static void SetValue(ResultLine* line, std::string_view value);
    QWidget* InitialFocus() const override;
    // Profile boxes out of sight (on another tab) get their text too by the
    // time the form is on screen.
    void showEvent(QShowEvent* event) override;

    QPushButton* backButton_ = nullptr;

private:
    QAction* backAction_ = nullptr;
    QPointer<ReadingForm> inputForm_;
};

}  // namespace kinlume
