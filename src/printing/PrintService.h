#pragma once

#include <QString>
#include <optional>

namespace platform {

// What the print service (CUPS) answers, asked through the client library
// that Qt's print support loads. Qt keeps the answer to a job submission to
// itself, and shows a service that cannot be reached as a machine without
// printers; these two questions tell the cases apart.
namespace printservice {

enum class State {
    Absent,      // no print service on this machine: a PDF file is the only way out
    Unreachable, // a service is set up but does not answer
    Answering,
};

// Asks the service for its printers. The service counts as set up when a
// server is named (CUPS_SERVER or the client configuration), when its local
// socket exists, or when the scheduler is installed.
State state();
// Tests stand in for the machine: state() then answers `fixed`; nullopt
// asks the service again.
void overrideState(std::optional<State> fixed);

// The service's answer to the last request of this thread, read right after
// Qt has handed a job over; empty when the job was taken, else the reason.
QString lastRequestFailure();

} // namespace printservice
} // namespace platform
