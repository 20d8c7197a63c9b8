#include "CommandMain.h"
#include "PrinterRun.h"

// numivo-print-to-printer: numivo-print with the system's printers. It takes
// the same arguments; numivo-print hands sheets for a printer to it.
int main(int argc, char* argv[])
{
    return cli::commandMain(argc, argv, cli::printToPrinter);
}
