#pragma once

namespace kinlume {

class ClipboardGuard;
class MessageBoxes;
class ReadingForm;

// What the main window does for the reading forms that live inside it.
class FormHost {
public:
    virtual ~FormHost() = default;
    // Puts a form into a child window of its own and lays it out, without
    // loading it: the window stays outside the main window until LoadForm.
    virtual void PrepareForm(ReadingForm* form) = 0;
    // Puts a freshly loaded form, prepared or not, into the main window in
    // its own child window, placed at the top and centred on the screen's
    // width; the form stays hidden.
    virtual void LoadForm(ReadingForm* form) = 0;
    // Shows a loaded form; the welcome panel goes behind it.
    virtual void ShowFormWindow(ReadingForm* form) = 0;
    // Called as a form unloads: the welcome panel becomes visible again.
    virtual void FormUnloaded(ReadingForm* form) = 0;
    virtual void ShowAboutBox() = 0;
};

// What every reading form is handed.
struct FormServices {
    MessageBoxes& messages;
    ClipboardGuard& clipboardGuard;
    FormHost& host;
};

}  // namespace kinlume
