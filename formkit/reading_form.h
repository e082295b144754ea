#pragma once

#include <QDialog>
#include <QMargins>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "formkit/bands.h"
#include "formkit/form_host.h"

class QAction;
class QMenuBar;
class QPushButton;

namespace kinlume {

class ScrollingBody;

// Who a reading's two forms are, as the reading tells the kit: the title both
// carry, the object name of each, and the reading's place among the
// readings, which orders the forms as they unload.
struct FormIdentity {
    const char* title;
    const char* inputForm;
    const char* resultForm;
    std::size_t place;
};

// The part that all six reading forms share: the forum banner at the top,
// the co-branding band with the command buttons at the foot, the menus,
// "&Exit" as default and cancel button, and unloading. Enter presses the
// command button that has the focus, and "&Exit" anywhere else; Esc presses
// "&Exit".
class ReadingForm : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Input, Result };
    ReadingForm(FormServices& services, const FormIdentity& identity, Kind kind);

    const FormIdentity& identity() const { return identity_; }
    // The reading's place among the readings, as its caller gave it.
    std::size_t place() const { return identity_.place; }
    Kind kind() const { return kind_; }
    // Choosing a reading unloads the loaded forms in this order: the input
    // forms first, then the result forms, each in the readings' order.
    std::pair<Kind, std::size_t> unloadRank() const { return {kind_, identity_.place}; }
    // Where the keyboard focus goes when the form is first shown.
    virtual QWidget* InitialFocus() const = 0;
    bool isUnloading() const { return unloading_; }

    void ShowForm();
    void HideForm();
    // Discards the form; the main window shows its welcome panel again.
    void Unload();
    // The form's menu bar, which F10 opens while the form is on show.
    QMenuBar* MenuBar() const { return menuBar_; }
    // Makes the form at most `height` high, where the main window is low:
    // its profile boxes give up height first, then the gaps between its
    // lines, and only then does its body scroll between the bands.
    void FitHeight(int height);

protected:
    // Lays the form out: menu bar, banner, the form's own body, and the brand
    // band with "&Exit" followed by the given buttons, left to right.
    void BuildFrame(QWidget* body, BrandInFront front, std::initializer_list<QPushButton*> buttonsAfterExit);
    // The File menu holds the given entries and "E&xit"; Help, Donate and
    // Make Money follow.
    void CreateMenus(std::initializer_list<QAction*> fileEntries);
    QPushButton* CreateButton(const QString& objectName, const QString& caption);
    QAction* CreateAction(const QString& objectName, const QString& text);

    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab go round the form's own controls, one way and the
    // exact other way.
    bool focusNextPrevChild(bool next) override;

    FormServices& services_;
    QPushButton* exitButton_ = nullptr;

private:
    // The form's height with its profile boxes `boxHeight` high.
    int HeightWithBoxes(int boxHeight);
    // Narrows (or restores) the vertical gaps and margins of the body's
    // layouts.
    void SetTightLayout(bool tight);
    void ShowDefaultButton(QWidget* focus);
    // The controls that Tab visits now, in the form's order.
    QList<QWidget*> TabStops() const;

    FormIdentity identity_;
    Kind kind_;
    QMenuBar* menuBar_ = nullptr;
    ScrollingBody* body_ = nullptr;
    QAction* exitAction_ = nullptr;
    bool unloading_ = false;
    // The body's layouts with their own vertical spacing and margins, kept
    // while the layout is tight.
    struct LayoutGaps {
        QLayout* layout;
        int spacing;
        QMargins margins;
    };
    std::vector<LayoutGaps> looseGaps_;
};

}  // namespace kinlume
