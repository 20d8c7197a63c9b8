#include "printing/Printer.h"

#include "printing/QtPrinter.h"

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
    static std::unique_ptr<QtPrinter> system = std::make_unique<QtPrinter>();
    return *system;
}

void installPrinter(Printer* p)
{
    installed() = p;
}

} // namespace platform
