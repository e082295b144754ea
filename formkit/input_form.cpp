/*
 * Builds the parts that every input form shares and runs the step that turns the entries into a
 * shown result. The constructor hands a FormReserve a maker that calls the subclass's
 * MakeResultForm. Each showEvent asks the reserve to make a result form after the next paint. The
 * first RunReading takes that form, or a new one, has the host load it, and keeps it in result_
 * for later runs. Validation runs the free kinlume::ValidateEntries on the subclass's Entries(),
 * and NameBoxForFocus picks where the focus goes after a failure.
 */
#include "formkit/input_form.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "formkit/look.h"
#include "formkit/message_boxes.h"
#include "formkit/name_box.h"
#include "formkit/qt_text.h"
#include "formkit/result_form.h"
#include "formkit/titled_box.h"

namespace kinlume {

// The maker runs only later, from Take or from a timer started after a paint, by which time the
// subclass is fully built, so the virtual MakeResultForm reaches its override.
InputForm::InputForm(FormServices& services, const FormIdentity& identity)
    : ReadingForm(services, identity, Kind::Input),
      resultReserve_(services.host, [this] { return MakeResultForm(); }) {}

void InputForm::AddYourDetails(QVBoxLayout* into) {
    QGridLayout* yours = AddPersonBlock(into, "Frame1", QStringLiteral("Enter Your Details"));
    nameBox_ = AddNameRow(yours, 0, "Label3", "txtName");
    yourDate_ = AddDateRow(
        yours, 1, {"Label5", "Label7", "Label6", "Label1", "Date Of Birth", "cboDate", "cboMonth", "cboYear"}, this);
}

QGridLayout* InputForm::AddPersonBlock(QVBoxLayout* into, const char* frameName, const QString& caption) {
    auto* frame = new TitledBox(caption, this);
    frame->setObjectName(QLatin1String(frameName));
    // Without a name of its own a screen reader would call it by the title
    // of the group box around it.
    frame->setAccessibleName(caption);
    into->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(TwipsToPixels(120, this));
    grid->setColumnMinimumWidth(0, TwipsToPixels(1500, this));
    return grid;
}

NameBox* InputForm::AddNameRow(QGridLayout* grid, int row, const char* labelName, const char* boxName) {
    auto* label = new QLabel(QStringLiteral("Name"), this);
    label->setObjectName(QLatin1String(labelName));
    auto* box = new NameBox(QLatin1String(boxName), services_.messages, this);
    box->setAccessibleName(QStringLiteral("Name"));
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    // The box spans columns 1 to 3 of the row, leaving column 0, with its minimum width, to the
    // label.
    grid->addWidget(box, row, 1, 1, 3);
    return box;
}

QPushButton* InputForm::FinishInputForm(QWidget* body, QBoxLayout* bodyLayout, const QString& buttonName,
                                        const QString& actionName, const QString& caption) {
    QPushButton* button = CreateButton(buttonName, caption);
    bodyLayout->addWidget(button);
    QAction* run = CreateAction(actionName, caption);
    // One action serves as the File menu entry, and the two connects below give the button and the
    // menu the same RunReading.
    CreateMenus({run});
    BuildFrame(body, BrandInFront::FullBrand, {});
    connect(button, &QPushButton::clicked, this, &InputForm::RunReading);
    connect(run, &QAction::triggered, this, &InputForm::RunReading);
    return button;
}

void InputForm::showEvent(QShowEvent* event) {
    ReadingForm::showEvent(event);
    // RefillAfterPaint does nothing while a form waits in reserve or a paint is already awaited,
    // so showing the form again and again makes at most one result form ahead.
    resultReserve_.RefillAfterPaint(this);
}

bool InputForm::ValidateEntries() {
    // The qualified name calls the free function; unqualified, this member would hide it.
    const auto failure = kinlume::ValidateEntries(Entries());
    if (!failure) return true;
    services_.messages.Inform(this, ToQString(failure->message));
    // In this class's version only a failure aimed at the name box moves the focus; for any other
    // target NameBoxForFocus gives null and the focus stays where it was.
    if (NameBox* box = NameBoxForFocus(failure->focus)) box->setFocus(Qt::OtherFocusReason);
    return false;
}

QWidget* InputForm::InitialFocus() const { return nameBox_; }

NameBox* InputForm::NameBoxForFocus(FocusAfterFailure focus) const {
    return focus == FocusAfterFailure::NameBox ? nameBox_ : nullptr;
}

void InputForm::RunReading() {
    if (!ValidateEntries()) return;
    ComputeReading();
    ResultForm* result = LoadedResultForm();
    result->ShowReading();
    // The result form comes first and takes the focus straight from this
    // form, which then keeps the control that had it for "&Back"; hidden
    // first, this form would hand its focus on to its next control.
    result->ShowForm();
    HideForm();
}

ResultForm* InputForm::LoadedResultForm() {
    if (!result_) {
        // The reserve only hands out what MakeResultForm made, so the ReadingForm it returns is a
        // ResultForm.
        result_ = static_cast<ResultForm*>(resultReserve_.Take());
        // Loaded once: later runs reuse result_ and skip LoadForm, until the result form is
        // destroyed and the QPointer turns null.
        services_.host.LoadForm(result_);
    }
    return result_;
}

}  // namespace kinlume
