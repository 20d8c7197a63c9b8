#pragma once

#include "runtime/VbError.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// Runs `call` and returns the number of the run-time error it raised, or
// nothing when it raised none; the error's description goes to
// `description` when one is asked for.
inline std::optional<int32_t> raisedError(const std::function<void()>& call, QString* description = nullptr)
{
    try {
        call();
    } catch (const rt::VbError& e) {
        if (description)
            *description = e.description();
        return e.number();
    }
    return std::nullopt;
}
