/*
 * Keeps the one installed-printer slot that printer() consults, and refuses copy counts below 1
 * with the printer error.
 */
#include "printing/Printer.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

namespace platform {

Printer*& installedPrinter()
{
    // Null means none is installed.
    static Printer* p = nullptr;
    return p;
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
    installedPrinter() = p;
}

} // namespace platform
