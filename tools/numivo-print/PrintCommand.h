#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class FilePrinter;
}

// numivo-print: one sheet per selection, printed on a printer or written
// into one PDF file, drawn by the same code as the window's print run.
namespace cli {

// Exit codes.
enum Exit : int { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// Column: one column per sheet, as the window prints. Fill: as many
// columns of the same picture as fit the printable width.
enum class Layout { Column, Fill };

struct Options {
    std::vector<int16_t> selections;
    QString printer; // empty: the system's default printer
    QString pdf;     // set: write one PDF file instead of printing
    int copies = 1;
    std::optional<QPageSize::PageSizeId> paper; // empty: the printer's own (A4 for a PDF file)
    bool landscape = false;
    Layout layout = Layout::Column;
    // Set: this many pieces of every selection (a note, or one coin strip),
    // on as many sheets as that takes; unset: one sheet of each.
    std::optional<int> pieces;
    bool help = false;
    bool list = false;
};

// Reads the arguments (without the program name). An error is returned as
// the message to show.
struct Parsed {
    Options options;
    QString error;
};
Parsed parse(const QStringList& args);

QString usage();

// The papers --paper accepts: every page size Qt knows, by its key ("A4",
// "Letter", "Tabloid", ...), matched regardless of case.
std::optional<QPageSize::PageSizeId> paperByName(const QString& name);
QStringList paperNames();

// Prints the options' sheets on a printer (see PrinterRun.h); the command
// itself writes files only, so that a file needs no print support.
using ToPrinter = std::function<int(const Options&, QTextStream& out, QTextStream& err)>;

// Runs the command; progress goes to `out`, errors to `err`.
int run(const QStringList& args, QTextStream& out, QTextStream& err, const ToPrinter& toPrinter);

// Draws the options' sheets on `printer`, set up for them, and ends the
// document: the run both destinations share.
int printSheets(const Options& o, platform::FilePrinter& printer, QTextStream& out, QTextStream& err);

} // namespace cli
