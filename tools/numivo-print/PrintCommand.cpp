/*
 * Turns the command's arguments into Options and runs them: help text, the list of selections,
 * sheets written into a PDF through a FilePrinter, or a hand-off to the ToPrinter function when no
 * PDF file is named. parse lets QCommandLineParser split the arguments, then turns its complaints
 * into messages that name the option as the user spelled it, while addSelections expands numbers,
 * ranges, lists and group names into selection indices. printSheets is the run both destinations
 * share: it installs the printer and a StopReporter for the drawing code's traps, plans every
 * sheet before drawing any, draws them with progress on `out`, and then ends or kills the
 * document. Destructors undo each installation on every return, including a thrown VbError.
 */
#include "PrintCommand.h"

#include "money/Drawing.h"
#include "money/PageGeometry.h"
#include "money/PageState.h"
#include "money/PrinterSurface.h"
#include "money/Selection.h"
#include "money/SheetNames.h"
#include "money/SheetRun.h"
#include "money/Surface.h"
#include "printing/FilePrinter.h"
#include "runtime/PendingError.h"
#include "runtime/Trap.h"
#include "runtime/VbError.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <memory>

namespace cli {

namespace {

// Upper bound for --copies; printSheets later narrows the count to int16_t for setCopies, a range
// that 99 keeps well inside.
constexpr int kMaxCopies = 99;
// Enough for a school's year of play money; keeps every count well inside an int.
constexpr int kMaxPieces = 100000;
// Set as the fore colour before each sheet is painted, so every sheet's cut lines are drawn in
// this light grey.
const QColor kCutLineGrey(192, 192, 192);

// Selections by number (7), range (0-6), list (0,7) or group name.
bool addSelections(const QString& word, std::vector<int16_t>& into)
{
    // Trimmed and lowercased, so "ALL" and " 3 " both match; each part of a comma list comes back
    // through here and is cleaned the same way.
    const QString w = word.trimmed().toLower();
    using money::Selection;
    // Pushes every index from `from` to `to`, inclusive: "0-6" pushes seven entries, 0 through 6.
    // Nothing is removed as a duplicate, so "0,0" pushes 0 twice.
    auto range = [&](Selection from, Selection to) {
        for (int16_t i = from.index(); i <= to.index(); ++i)
            into.push_back(i);
        return true;
    };
    if (w == QLatin1String("all"))
        return range(Selection(0), Selection(Selection::kCount - 1));
    if (w == QLatin1String("fronts"))
        return range(Selection::fronts().front(), Selection::fronts().back());
    if (w == QLatin1String("backs"))
        return range(Selection::backs().front(), Selection::backs().back());
    // Every index from the common coin sides' selection to the national coin sides' selection,
    // inclusive.
    if (w == QLatin1String("coins"))
        return range(Selection::commonCoinSides(), Selection::nationalCoinSides());
    // Each part may itself be a number, a range or a group name, so "0-2,backs" works. An empty
    // part such as the one after "0," fails toInt and rejects the whole word; entries pushed
    // before the failing part stay in `into`, but parse fails anyway.
    if (w.contains(QLatin1Char(','))) {
        for (const QString& part : w.split(QLatin1Char(',')))
            if (!addSelections(part, into))
                return false;
        return true;
    }
    // Accepts only whole numbers from 0 to kCount - 1; anything else makes the word unknown.
    auto number = [](const QString& s, int* n) {
        bool ok = false;
        *n = s.toInt(&ok);
        return ok && *n >= 0 && *n < money::Selection::kCount;
    };
    // A dash at position 0 is no range: "-3" falls through to `number`, which reads it as negative
    // and refuses it.
    const int dash = static_cast<int>(w.indexOf(QLatin1Char('-')));
    int from = 0;
    int to = 0;
    if (dash > 0) {
        // Both ends must be valid and ordered: "3-1" and "2-" are both refused.
        if (!number(w.left(dash), &from) || !number(w.mid(dash + 1), &to) || from > to)
            return false;
        return range(Selection(static_cast<int16_t>(from)), Selection(static_cast<int16_t>(to)));
    }
    if (!number(w, &from))
        return false;
    into.push_back(static_cast<int16_t>(from));
    return true;
}

// Errors inside the shared drawing code go to its traps; here they are
// told on the error output and the run stops.
class StopReporter : public rt::Reporter {
  public:
    // The reporter lives only as long as this object: it installs itself here and is removed in
    // the destructor, so no stale pointer to it is left behind.
    explicit StopReporter(QTextStream& err) : err_(err) { rt::installReporter(this); }
    ~StopReporter() override { rt::installReporter(nullptr); }
    // Prints the pending error with its module, procedure and line, marks the run as failed and
    // answers cancel. printSheets checks `failed` after planning and between sheets to stop
    // drawing.
    int16_t OnError(const QString& module, const QString& procedure) override
    {
        const rt::PendingError& e = rt::pendingError();
        err_ << "numivo-print: error " << e.number << " (" << e.description << ") in " << module << "."
             << procedure << " at line " << e.line << "\n";
        err_.flush();
        failed = true;
        return rt::AnswerCancel;
    }
    bool failed = false;

  private:
    QTextStream& err_;
};

} // namespace

// Written to standard output by run for -h or --help, which then exits with ExitOk.
QString usage()
{
    return QStringLiteral("Usage: numivo-print [options] SELECTION...\n"
                          "Prints sheets of euro play money, one sheet per selection, as the Numivo\n"
                          "window prints them: at 70 % of the real size, framed by grey cut lines.\n"
                          "\n"
                          "Selections: a number 0..15 (see --list), a range such as 0-6, a list such\n"
                          "as 0,7, or one of: all, fronts, backs, coins.\n"
                          "\n"
                          "Options:\n"
                          "  -p, --printer NAME  print on this printer (default: the system's default)\n"
                          "  -c, --copies N      copies of every sheet, 1 to 99 (default 1)\n"
                          "  -o, --pdf FILE      write all sheets into this PDF file instead of printing\n"
                          "      --paper SIZE    A5, A4, A3, Letter, Legal, Tabloid or any paper Qt knows\n"
                          "                      (default: the printer's paper; A4 for a PDF)\n"
                          "      --landscape     turn the paper sideways\n"
                          "      --layout KIND   column: one column per sheet, as the window prints\n"
                          "                      (default); fill: as many columns as fit the page\n"
                          "      --pieces N      N pieces of every selection (a note, or one coin strip),\n"
                          "                      on as many sheets as that takes (1 to 100000)\n"
                          "  -l, --list          list the selections and exit\n"
                          "  -h, --help          show this help and exit\n"
                          "\n"
                          "Print the sheets at 100 % scale, never enlarged, one side only.\n");
}

// The page-size keys from QPageSize, Custom left out; a key met again under another id is listed
// once. Shown when --paper names an unknown paper.
QStringList paperNames()
{
    QStringList names;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (sizeId == QPageSize::Custom)
            continue;
        const QString key = QPageSize::key(sizeId);
        if (!key.isEmpty() && !names.contains(key))
            names << key;
    }
    return names;
}

// The first id in enum order whose key matches, regardless of case, wins: "letter" finds Letter.
std::optional<QPageSize::PageSizeId> paperByName(const QString& name)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (sizeId != QPageSize::Custom && QPageSize::key(sizeId).compare(name, Qt::CaseInsensitive) == 0)
            return sizeId;
    }
    return std::nullopt;
}

Parsed parse(const QStringList& args)
{
    Parsed p;
    Options& o = p.options;
    // Sets the message and returns a copy of p, so every check can end with `return fail(...)`.
    auto fail = [&](const QString& message) {
        p.error = message;
        return p;
    };
    const QString badSelection =
        QStringLiteral("unknown selection \"%1\": use 0..15, a range such as 0-6, or all (see --list)");

    QCommandLineParser parser;
    // "-lh" reads as -l and -h. In this mode "-1" is an unknown option named "1" to the parser,
    // which the branch below turns into a selection error.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption list(QStringList{QStringLiteral("l"), QStringLiteral("list")});
    const QCommandLineOption printer({QStringLiteral("p"), QStringLiteral("printer")}, {},
                                     QStringLiteral("NAME"));
    const QCommandLineOption pdf({QStringLiteral("o"), QStringLiteral("pdf")}, {}, QStringLiteral("FILE"));
    const QCommandLineOption copies({QStringLiteral("c"), QStringLiteral("copies")}, {}, QStringLiteral("N"));
    const QCommandLineOption paper(QStringLiteral("paper"), {}, QStringLiteral("SIZE"));
    const QCommandLineOption landscape(QStringLiteral("landscape"));
    const QCommandLineOption layout(QStringLiteral("layout"), {}, QStringLiteral("KIND"));
    const QCommandLineOption pieces(QStringLiteral("pieces"), {}, QStringLiteral("N"));
    parser.addOptions({help, list, printer, pdf, copies, paper, landscape, layout, pieces});

    // How the user spelled an option, for the message about it.
    auto dashed = [](const QString& name) {
        return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    };
    // Finds the spelling the user typed, such as "-c" or "--copies=5", so that messages repeat it;
    // when no argument matches it falls back to the option's last name, the long one.
    auto used = [&](const QCommandLineOption& option) {
        for (const QString& a : args)
            for (const QString& name : option.names())
                if (a == dashed(name) || a.startsWith(dashed(name) + QLatin1Char('=')))
                    return dashed(name);
        return dashed(option.names().last());
    };
    // What a value-taking option says when its value is missing or unusable.
    auto missing = [&](const QCommandLineOption& option, const QString& spelled) {
        if (option.names() == printer.names())
            return QStringLiteral("%1 needs a printer name").arg(spelled);
        if (option.names() == pdf.names())
            return QStringLiteral("%1 needs a file name").arg(spelled);
        if (option.names() == copies.names())
            return QStringLiteral("%1 needs a whole number from 1 to %2").arg(spelled).arg(kMaxCopies);
        if (option.names() == paper.names())
            return QStringLiteral("--paper needs a paper name, for example A4 or Letter");
        if (option.names() == pieces.names())
            return QStringLiteral("--pieces needs a whole number from 1 to %1").arg(kMaxPieces);
        return QStringLiteral("--layout needs column or fill");
    };

    // The parser takes its first entry as the program name, so one is put in front of the bare
    // arguments.
    if (!parser.parse(QStringList{QStringLiteral("numivo-print")} + args)) {
        // "-1" reads as an option to the parser, but it is a selection out of range.
        for (const QString& a : args)
            if (a.size() > 1 && a.startsWith(QLatin1Char('-')) && a[1].isDigit())
                return fail(badSelection.arg(a));
        if (!parser.unknownOptionNames().isEmpty())
            return fail(
                QStringLiteral("unknown option \"%1\"").arg(dashed(parser.unknownOptionNames().first())));
        // The one other complaint is a value-taking option at the end.
        for (const QCommandLineOption* option : {&printer, &pdf, &copies, &paper, &layout, &pieces})
            for (const QString& name : option->names())
                if (parser.errorText().contains(QLatin1Char('\'') + dashed(name) + QLatin1Char('\'')))
                    return fail(missing(*option, dashed(name)));
        return fail(parser.errorText());
    }
    // A value that is there but empty counts as missing.
    auto value = [&](const QCommandLineOption& option, QString* into) {
        *into = parser.value(option);
        // "--pdf=" gives a set option with an empty value; it gets the same message as a value
        // left out entirely.
        if (into->isEmpty() && parser.isSet(option)) {
            p.error = missing(option, used(option));
            return false;
        }
        return true;
    };

    o.help = parser.isSet(help);
    o.list = parser.isSet(list);
    o.landscape = parser.isSet(landscape);
    QString v;
    // Read even when unset: an unset option yields an empty string and no error.
    if (!value(printer, &o.printer) || !value(pdf, &o.pdf))
        return p;
    if (parser.isSet(copies)) {
        if (!value(copies, &v))
            return p;
        bool ok = false;
        o.copies = v.toInt(&ok);
        // "3x" fails toInt and "0" is out of range; both get the "1 to 99" message with the
        // spelling the user typed.
        if (!ok || o.copies < 1 || o.copies > kMaxCopies)
            return fail(missing(copies, used(copies)));
    }
    if (parser.isSet(paper)) {
        if (!value(paper, &v))
            return p;
        o.paper = paperByName(v);
        if (!o.paper)
            return fail(QStringLiteral("unknown paper \"%1\"; known papers: %2")
                            .arg(v, paperNames().join(QStringLiteral(", "))));
    }
    if (parser.isSet(layout)) {
        if (!value(layout, &v))
            return p;
        if (v.compare(QLatin1String("column"), Qt::CaseInsensitive) == 0)
            o.layout = Layout::Column;
        else if (v.compare(QLatin1String("fill"), Qt::CaseInsensitive) == 0)
            o.layout = Layout::Fill;
        else
            return fail(QStringLiteral("unknown layout \"%1\": use column or fill").arg(v));
    }
    if (parser.isSet(pieces)) {
        if (!value(pieces, &v))
            return p;
        bool ok = false;
        // Checked against kMaxPieces, so "0", "-2" and "100001" are all refused.
        const int n = v.toInt(&ok);
        if (!ok || n < 1 || n > kMaxPieces)
            return fail(missing(pieces, used(pieces)));
        o.pieces = n;
    }
    // Selections are checked before help and list, so "--help 99" still fails as an unknown
    // selection.
    for (const QString& a : parser.positionalArguments())
        if (!addSelections(a, o.selections))
            return fail(badSelection.arg(a));
    // Help and list need no selection, and they skip the printer-or-PDF check.
    if (o.help || o.list)
        return p;
    if (o.selections.empty())
        return fail(QStringLiteral("no selection given: name what to print, for example 0 or all"));
    if (!o.printer.isEmpty() && !o.pdf.isEmpty())
        return fail(QStringLiteral("--printer and --pdf exclude each other: print, or write a file"));
    return p;
}

int run(const QStringList& args, QTextStream& out, QTextStream& err, const ToPrinter& toPrinter)
{
    const Parsed parsed = parse(args);
    const Options& o = parsed.options;
    // Any parse error ends the run with ExitUsage before anything else runs.
    if (!parsed.error.isEmpty()) {
        err << "numivo-print: " << parsed.error << "\nTry numivo-print --help.\n";
        return ExitUsage;
    }
    if (o.help) {
        out << usage();
        return ExitOk;
    }
    if (o.list) {
        // Index right-aligned to width 2, then the sheet's name, one selection per line.
        for (int16_t i = 0; i < money::Selection::kCount; ++i)
            out << QStringLiteral("%1  %2\n").arg(i, 2).arg(money::sheetName(i));
        return ExitOk;
    }

    // With no PDF file, the printer path is wholly the ToPrinter function's job.
    if (o.pdf.isEmpty())
        return toPrinter(o, out, err);

    // A file is written by QPdfWriter alone: no QPrinter is made, so nothing
    // reaches for the print service, and libcups stays unloaded.
    platform::FilePrinter printer(QFileInfo(o.pdf).absoluteFilePath());
    QPageLayout page = printer.pageLayout();
    // No --paper means A4 here, rather than the printer's own paper.
    page.setPageSize(QPageSize(o.paper.value_or(QPageSize::A4)));
    if (o.landscape)
        page.setOrientation(QPageLayout::Landscape);
    printer.setPageLayout(page);
    return printSheets(o, printer, out, err);
}

int printSheets(const Options& o, platform::FilePrinter& printer, QTextStream& out, QTextStream& err)
{
    // The drawing code reaches the printer through this installation; Uninstall's destructor
    // removes it on every return and when a VbError is caught.
    platform::installPrinter(&printer);
    struct Uninstall {
        ~Uninstall() { platform::installPrinter(nullptr); }
    } uninstall;

    // Made after the installation, so it is destroyed first, in reverse order.
    StopReporter reporter(err);
    money::PrinterSurface surface(printer);
    const QString where = o.pdf.isEmpty() ? QStringLiteral("printer \"%1\"").arg(printer.printerName())
                                          : QStringLiteral("\"%1\"").arg(o.pdf);
    // Stays 0 unless endDoc is reached.
    size_t sheets = 0;

    try {
        // Every selection measured on the paper first: the count of sheets
        // is known before the first is drawn.
        std::vector<money::PieceOrder> orders;
        for (const int16_t sel : o.selections)
            orders.push_back({money::Selection(sel), o.pieces.value_or(-1)});
        const money::SheetPlan plan = money::planSheets(
            printer, orders,
            o.layout == Layout::Fill ? money::SheetLayout::Fill : money::SheetLayout::Column);
        // A selection that cannot fit is reported by name and marks the run as failed, so no sheet
        // is drawn and the document is killed below. When planning itself trapped, the
        // StopReporter has already told the error.
        if (!reporter.failed && !plan.unfit.empty()) {
            for (const money::PieceOrder& order : plan.unfit)
                err << "numivo-print: " << money::sheetName(order.selection.index())
                    << " does not fit on this paper\n";
            reporter.failed = true;
        }
        // Narrowed to int16_t; parse caps copies at 99.
        printer.setCopies(static_cast<int16_t>(o.copies));
        printer.setDocName(o.selections.size() == 1 ? money::documentName(o.selections.front())
                                                    : QStringLiteral("Numivo sheets"));
        const int total = static_cast<int>(plan.sheets.size());
        if (!reporter.failed)
            printer.printLine(QString());
        // Stops at the first sheet whose painting trapped. newPage comes only between sheets, so
        // five sheets make five pages.
        for (int n = 0; n < total && !reporter.failed; ++n) {
            const money::PlannedSheet& sheet = plan.sheets[static_cast<size_t>(n)];
            const int16_t sel = sheet.state.SelIndex;
            if (n > 0)
                printer.newPage();
            printer.setForeColor(kCutLineGrey);
            money::paintSheet(surface, sheet);
            // For example "Sheet 2 of 5: <name>, 4 rows", flushed at once so progress shows while
            // later sheets are still being drawn.
            out << QStringLiteral("Sheet %1 of %2: %3, %4 rows")
                       .arg(n + 1)
                       .arg(total)
                       .arg(money::sheetName(sel))
                       .arg(static_cast<int>(sheet.state.NotesPerPage));
            if (o.layout == Layout::Fill)
                out << QStringLiteral(" in %1 column(s)").arg(sheet.columns);
            out << "\n";
            out.flush();
        }
        // Whatever went wrong, the document is dropped whole rather than sent in part.
        if (reporter.failed) {
            printer.killDoc();
            err << "numivo-print: nothing was sent to " << where << "\n";
            return ExitFailed;
        }
        printer.endDoc();
        sheets = plan.sheets.size();
    } catch (const rt::VbError& e) {
        printer.killDoc();
        err << "numivo-print: " << e.description() << "\n";
        return ExitFailed;
    }

    // Copies are named only for a printer; a PDF holds each sheet once.
    if (o.pdf.isEmpty())
        out << QStringLiteral("Sent %1 sheet(s), %2 copies each, to %3\n")
                   .arg(sheets)
                   .arg(o.copies)
                   .arg(where);
    else
        out << QStringLiteral("Wrote %1 sheet(s) to %2\n").arg(sheets).arg(where);
    return ExitOk;
}

} // namespace cli
