#pragma once

#include <QDate>

namespace kinlume {

// Today's date; tests set the clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
};

class SystemClock final : public Clock {
public:
    QDate Today() const override { return QDate::currentDate(); }
};

}  // namespace kinlume
