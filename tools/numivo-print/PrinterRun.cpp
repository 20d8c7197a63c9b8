#include "PrinterRun.h"

#include "lang/ProgramTexts.h"
#include "printing/PrintJob.h"
#include "printing/PrintService.h"
#include "printing/QtPrinter.h"

#include <QLocale>
#include <optional>

namespace cli {

namespace {

// How long Qt's print support may take to set up the printer.
constexpr int kQtDeadlineSeconds = 20;

// The notices' language from the user's locale; English for any other.
lang::Language noticeLanguage()
{
    switch (QLocale::system().language()) {
    case QLocale::German:
        return lang::Language::German;
    case QLocale::Spanish:
        return lang::Language::Spanish;
    case QLocale::Italian:
        return lang::Language::Italian;
    default:
        return lang::Language::English;
    }
}

} // namespace

int printToPrinter(const Options& o, QTextStream& out, QTextStream& err)
{
    // The print service is asked first, on a connection with a time limit:
    // Qt's print support would wait for a silent one for ever.
    const platform::printservice::Queues service = platform::printservice::queues();
    if (service.state == platform::printservice::State::Unreachable) {
        err << "numivo-print: " << service.failure
            << "; nothing was printed. Start the print service, or use --pdf FILE to write a PDF file\n";
        return ExitUsage;
    }
    // Qt's print support is asked without a time limit; the service
    // answered just now, but may stop meanwhile.
    std::optional<platform::printjob::Deadline> deadline;
    deadline.emplace(kQtDeadlineSeconds,
                     QStringLiteral("numivo-print: the print service stopped answering; nothing was printed"),
                     ExitUsage);
    platform::QtPrinter printer;
    const QStringList& known = service.names;
    const QString name = o.printer.isEmpty() ? service.defaultName : o.printer;
    if (known.isEmpty()) {
        err << "numivo-print: no printer is installed (or the print service is not running); "
               "use --pdf FILE to write a PDF file\n";
        return ExitUsage;
    }
    if (!name.isEmpty() && !known.contains(name)) {
        err << "numivo-print: unknown printer \"" << name
            << "\"; installed printers: " << known.join(QStringLiteral(", ")) << "\n";
        return ExitUsage;
    }
    if (!printer.selectPrinter(name.isEmpty() ? known.first() : name)) {
        err << "numivo-print: the printer \"" << name << "\" cannot be used\n";
        return ExitFailed;
    }
    if (o.paper)
        printer.qprinter().setPageSize(QPageSize(*o.paper));
    if (o.landscape)
        printer.qprinter().setPageOrientation(QPageLayout::Landscape);
    deadline.reset();
    // What a job will not do of the printer's settings is said on the
    // error output, in the user's language.
    platform::printjob::setLanguage(noticeLanguage());
    platform::printjob::setNoticeSink([&err](const QString& text) {
        err << "numivo-print: " << text << "\n";
        err.flush();
    });
    struct Unsink {
        ~Unsink() { platform::printjob::setNoticeSink(nullptr); }
    } unsink;
    return printSheets(o, printer, out, err);
}

} // namespace cli
