#pragma once

#include <QString>
#include <cstdint>

namespace rt {

// The error that the running trap is handling: what the reporter reads.
struct PendingError {
    int32_t number = 0;
    QString description;
    int32_t line = 0;
};

PendingError& pendingError();
void clearPendingError();

} // namespace rt
