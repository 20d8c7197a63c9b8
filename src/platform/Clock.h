#pragma once

#include <QDateTime>
#include <functional>

namespace platform {

// The local date and time. Tests fix it so that protocols come out the same
// on every run.
QDateTime now();
// nullptr restores the real clock.
void setClockOverride(std::function<QDateTime()> clock);

} // namespace platform
