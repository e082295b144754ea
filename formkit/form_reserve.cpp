#include "formkit/form_reserve.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "formkit/form_host.h"
#include "formkit/reading_form.h"

namespace kinlume {

FormReserve::FormReserve(FormHost& host, Maker make) : host_(host), make_(std::move(make)) {}

FormReserve::~FormReserve() {
    if (awaitedPaint_) awaitedPaint_->removeEventFilter(this);
    // The form waits in a child window of its own, which nothing else owns.
    if (!form_) return;
    QWidget* window = form_->parentWidget();
    delete (window ? window : form_.data());
}

ReadingForm* FormReserve::Take() {
    if (!form_) return make_();
    ReadingForm* form = form_;
    form_ = nullptr;
    return form;
}

void FormReserve::RefillAfterPaint(const ReadingForm* shown) {
    if (form_ || awaitedPaint_) return;
    // The child window around the form always paints its own frame.
    awaitedPaint_ = shown->parentWidget();
    if (awaitedPaint_) awaitedPaint_->installEventFilter(this);
}

void FormReserve::RefillSoon(int delayMs) { QTimer::singleShot(delayMs, this, &FormReserve::Refill); }

bool FormReserve::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || watched != awaitedPaint_) return false;
    awaitedPaint_->removeEventFilter(this);
    awaitedPaint_ = nullptr;
    QTimer::singleShot(0, this, &FormReserve::Refill);
    return false;
}

void FormReserve::Refill() {
    if (form_) return;
    form_ = make_();
    host_.PrepareForm(form_);
}

}  // namespace kinlume
