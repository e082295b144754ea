#pragma once

#include <QComboBox>

namespace kinlume {

// A pick-only list of a date of birth: the day, the month or the year. With
// Qt 6.4 it tells screen readers of each new entry picked from the keyboard
// (Qt 6.4 tells them only that the list changed, which Orca cannot read).
class DateList : public QComboBox {
    Q_OBJECT
public:
    DateList(const QString& objectName, const QStringList& entries, QWidget* parent);
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AnnounceEntry();

    // An entry picked from the popup is read where the focus lands back on
    // the list; it is not told again as a change.
    bool closingPopup_ = false;
};

}  // namespace kinlume
