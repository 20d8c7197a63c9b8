#pragma once

#include "PrintCommand.h"

namespace cli {

// Prints the options' sheets on a printer (the named one, else the system's
// default) through the print service and Qt's print support.
int printToPrinter(const Options& o, QTextStream& out, QTextStream& err);

} // namespace cli
