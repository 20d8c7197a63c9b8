#include "printing/Printer.h"

#include "printing/SystemPrinter.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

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

void checkCopies(int16_t copies)
{
    if (copies < 1)
        rt::raise(rt::ErrPrinter,
                  QStringLiteral(
                      "Printer error: %1 copies cannot be printed; the number of copies must be at least 1")
                      .arg(copies));
}

void installPrinter(Printer* p)
{
    installed() = p;
}

} // namespace platform
