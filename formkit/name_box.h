#pragma once

#include <QLineEdit>
#include <QValidator>
#include <functional>

namespace kinlume {

class MessageBoxes;

// The text a name box keeps of `text`: letters as capitals and blanks;
// `refused` tells whether anything was dropped. With `cursor`, a position in
// `text` is moved to the same place in the result.
QString FilterName(const QString& text, bool* refused, int* cursor = nullptr);

// Holds a line edit's text to what FilterName keeps, however the text
// arrives: typed, pasted, from an input method, set by a screen reader or
// by the program. Reports each time it dropped something.
class NameValidator : public QValidator {
public:
    NameValidator(std::function<void()> refused, QObject* parent);
    State validate(QString& text, int& cursor) const override;
private:
    std::function<void()> refused_;
};

// A name box: typed letters become capitals, blanks pass, anything else is
// refused with a message. Text that arrives any other way goes through the
// same filter.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    NameBox(const QString& objectName, MessageBoxes& messages, QWidget* parent);
    // Inserts text that arrives in one piece (paste, drop), filtered; the
    // message is shown once when anything was removed.
    void InsertFiltered(const QString& text);
    // Where the character at `offset` is drawn, in the box's coordinates;
    // null outside the text.
    QRect CharacterRect(int offset) const;
protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
private:
    void InformRefused();
    void InformRefusedSoon();
    MessageBoxes& messages_;
    bool messagePending_ = false;
};

}  // namespace kinlume
