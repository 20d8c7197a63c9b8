#include "printing/Printer.h"

#include "printing/SystemPrinter.h"

#include <memory>

namespace platform {

namespace {
Printer*& installed()
{
    static Printer* p = nullptr;
    return p;
}
} // namespace

Printer& printer()
{
    if (installed())
        return *installed();
    static std::unique_ptr<SystemPrinter> system = std::make_unique<SystemPrinter>();
    return *system;
}

void installPrinter(Printer* p)
{
    installed() = p;
}

} // namespace platform
