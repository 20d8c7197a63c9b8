#include "printing/PrinterDialog.h"

#include "printing/PrintJob.h"
#include "printing/PrintService.h"
#include "printing/Printer.h"
#include "printing/QtPrinter.h"
#include "printing/SystemPrinter.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QAbstractPrintDialog>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace platform {

namespace {
constexpr int32_t kInvalidPropertyValue = 380;

PrinterDialog::Handler& handler()
{
    static PrinterDialog::Handler h;
    return h;
}
} // namespace

void PrinterDialog::setHandler(Handler h)
{
    handler() = std::move(h);
}

void PrinterDialog::setCopies(int16_t copies)
{
    if (copies < 1)
        rt::raise(
            kInvalidPropertyValue,
            QStringLiteral("Invalid property value: the printer dialog cannot show %1 copies").arg(copies));
    copies_ = copies;
}

void PrinterDialog::answer(bool confirmed, int32_t copies)
{
    confirmed_ = confirmed;
    confirmedCopies_ = copies;
}

void PrinterDialog::ShowPrinter()
{
    answer(false, copies_);
    if (handler()) {
        handler()(*this);
        return;
    }

    // Qt's dialog asks the print service without a time limit: it opens
    // only when the service has just answered in time.
    printservice::State service = printservice::State::Absent;
    printjob::runResponsive([&] { service = printservice::state(); });
    if (service == printservice::State::Unreachable)
        rt::raise(rt::ErrPrinter,
                  QStringLiteral("Printer error: the print service does not answer, so the printer settings "
                                 "cannot be shown. Start the print service, then try again."));

    // The dialog edits the program's printer when it is Qt's; a stand-in
    // printer (tests) gets a scratch one.
    auto* system = dynamic_cast<SystemPrinter*>(&printer());
    auto* qt = system ? &system->real() : dynamic_cast<QtPrinter*>(&printer());
    QPrinter scratch(QPrinter::HighResolution);
    QPrinter& target = qt ? qt->qprinter() : scratch;

    if (qt)
        qt->prepareForDialog();
    const int keptCopies = target.copyCount();
    const int keptResolution = target.resolution();
    target.setCopyCount(copies_);

    QPrintDialog dialog(&target, parent_);
    if (flags_ & kPrintSetup) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // In its set-up role the dialog chooses; it prints nothing.
        for (auto* box : dialog.findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
                ok->setText(QDialogButtonBox::tr("OK"));
    }
    if (flags_ & kHidePrintToFile)
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Confirming writes the dialog's count into the printer; it goes back to
    // the caller, and the printer keeps its own, since every print run sets
    // the count from the copies box.
    answer(confirmed, confirmed ? target.copyCount() : copies_);
    target.setCopyCount(keptCopies);
    target.setResolution(keptResolution);
    if (qt)
        qt->adoptDialogChoice();
    // The next start lays out its first preview with this page.
    if (system && confirmed)
        system->remember();
}

} // namespace platform
