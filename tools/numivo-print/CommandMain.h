#pragma once

#include "PrintCommand.h"

namespace cli {

// The whole command, as main() runs it: a GUI application without a
// screen, the arguments checked and read, and the standard output's fate
// reported. Sheets for a printer go to `toPrinter`.
int commandMain(int argc, char* argv[], const ToPrinter& toPrinter);

} // namespace cli
