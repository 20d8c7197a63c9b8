/*
 * Keeps one process-wide clock function in a function-local static. now() calls that function when
 * one is set and otherwise returns the system's local time.
 */
#include "platform/Clock.h"

namespace platform {

namespace {
std::function<QDateTime()>& clockOverride()
{
    static std::function<QDateTime()> c;
    return c;
}
} // namespace

QDateTime now()
{
    if (clockOverride())
        return clockOverride()();
    return QDateTime::currentDateTime();
}

void setClockOverride(std::function<QDateTime()> clock)
{
    clockOverride() = std::move(clock);
}

} // namespace platform
