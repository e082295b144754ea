#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace kinlume {

class ReadingForm;
class FormHost;

// One reading form made ahead of need, while the program has nothing else to
// do, so that the click that opens it only has to put it in place and show
// it. The form in reserve is not loaded: it waits outside the main window,
// hidden, in a child window of its own that is already laid out, and it has
// never held anything the user entered. When there is none in reserve (a
// click faster than the reserve), a form is made on the spot.
class FormReserve final : public QObject {
public:
    using Maker = std::function<ReadingForm*()>;
    FormReserve(FormHost& host, Maker make);
    ~FormReserve() override;

    // The form in reserve, or a new one when there is none. Either way the
    // caller owns it from now on.
    ReadingForm* Take();
    // Makes a form for the reserve once the loaded form `shown` has next been
    // painted, so that the user sees it first.
    void RefillAfterPaint(const ReadingForm* shown);
    // Makes a form for the reserve after `delayMs`.
    void RefillSoon(int delayMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refill();

    FormHost& host_;
    Maker make_;
    QPointer<ReadingForm> form_;
    QPointer<QWidget> awaitedPaint_;
};

}  // namespace kinlume
