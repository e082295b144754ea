#pragma once

#include <QLineEdit>

namespace kinlume {

class MessageBoxes;

// A name box: typed letters become capitals, blanks pass, anything else is
// refused with a message. Pasted and dropped text goes through the same
// filter.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    NameBox(const QString& objectName, MessageBoxes& messages, QWidget* parent);
    // Inserts text that arrives in one piece (paste, drop), filtered; the
    // message is shown once when anything was removed.
    void InsertFiltered(const QString& text);
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
private:
    QString Filtered(const QString& text, bool* refused) const;
    MessageBoxes& messages_;
};

}  // namespace kinlume
