#include "app/frmEuro.h"

#include "info/HelpMenu.h"
#include "info/InfoMsg.h"
#include "lang/Globals.h"
#include "lang/Options.h"
#include "lang/ProgramTexts.h"
#include "money/Drawing.h"
#include "money/PreviewBox.h"
#include "money/PrinterSurface.h"
#include "money/SheetNames.h"
#include "platform/Desktop.h"
#include "printing/Printer.h"
#include "printing/PrinterDialog.h"
#include "runtime/App.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace app {

namespace {

// The cut lines' light grey, colour 7 of the classic 16-colour palette.
const QColor kLightGrey(192, 192, 192);
// Print-setup form of the printer dialog, without its print-to-file box.
constexpr int32_t kSetupFlags =
    platform::PrinterDialog::kPrintSetup | platform::PrinterDialog::kHidePrintToFile;

void tellSavedFile(QWidget* owner, const QString& file)
{
    if (file.isEmpty())
        return;
    // Told when no printer took the page and it went to a PDF file instead.
    platform::msgBox(lang::programText(lang::ProgramText::SavedAsPdf, LangNo).arg(file),
                     platform::MbOkOnly | platform::MbInformation, rt::app::title(), owner);
}

} // namespace

void frmEuro::wireToolbar()
{
    for (int16_t i = 0; i < static_cast<int16_t>(PicBut.size()); ++i) {
        if (!PicBut[static_cast<size_t>(i)])
            continue;
        connect(PicBut[static_cast<size_t>(i)], &QToolButton::clicked, this,
                [this, i] { rt::runHandler([this, i] { PicBut_click(i); }); });
    }
    connect(mnuHomepage, &QAction::triggered, this,
            [] { rt::runHandler([] { info::mnuHomepage_Click(); }); });
    connect(mnuEMail, &QAction::triggered, this, [] { rt::runHandler([] { info::mnuEMail_Click(); }); });
    connect(mnuUeber, &QAction::triggered, this,
            [this] { rt::runHandler([this] { info::mnuUeber_Click(this); }); });
}

void frmEuro::PicBut_click(int16_t Index)
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("PicBut_click"));
    platform::Printer& printer = platform::printer();
    int16_t command = -1;
    t(50060, [&] { command = Index; });

    switch (command) {
    case kPrintCommand: {
        int16_t copies = 0;
        bool copiesKept = false;
        money::PrinterSurface surface(printer);
        t(50080, [&] { info::infoMsg(); });
        t(50090, [&] {
            copies = printer.copies();
            copiesKept = true;
        });
        // A count the printer refuses, or one beyond 16 bits, leaves the
        // previous count in force.
        t.unarmed(50110, [&] { printer.setCopies(rt::CInt(rt::Val(txtCopy->text()))); });
        t(50130, [&] {
            printer.setDocName(money::documentName(page.SelIndex));
            printer.printLine(QString());
        });
        t(50140, [&] { printer.setForeColor(kLightGrey); });
        money::PaintSelection(t, {50150, 50160, 50180}, surface, page, page.SelIndex, 1);
        t(50200, [&] {
            printer.endDoc();
            tellSavedFile(this, printer.documentFile());
        });
        t.unarmed(50220, [&] { printer.setCopies(copies); });

        // A document still open here did not go out (left by cancel, or its
        // end ignored); it would go out with the next print run, doubled.
        // Abandon it. Left early, the copy count is restored as well.
        try {
            if (printer.documentOpen())
                printer.killDoc();
        } catch (...) {
        }
        if (!t.running()) {
            try {
                if (copiesKept)
                    printer.setCopies(copies);
            } catch (...) {
            }
        }
        break;
    }
    case kPrinterSetupCommand: {
        platform::PrinterDialog CommonDialog1(this);
        t(50250, [&] { CommonDialog1.setFlags(kSetupFlags); });
        t(50260, [&] { CommonDialog1.setCopies(rt::CInt(rt::Val(txtCopy->text()))); });
        t(50270, [&] { CommonDialog1.ShowPrinter(); });
        // A count the user confirmed there is the one to print: it goes into
        // the copies box, whose change handler holds it to at most 10. A
        // count left as preset leaves the box's text as it was.
        t(50275, [&] {
            if (CommonDialog1.Confirmed() && CommonDialog1.ConfirmedCopies() != CommonDialog1.Copies())
                txtCopy->setText(QString::number(CommonDialog1.ConfirmedCopies()));
        });
        t(50280, [&] { positionieren(); });
        t(50290, [&] { ScaleFactor(); });
        money::PaintSelection(t, {50300, 50310, 50330}, *Bild, page, page.SelIndex, page.PreviewScale);
        break;
    }
    case kEndCommand: // the unload handler ends the program
        t(50360, [&] { close(); });
        break;
    case kHelpCommand:
        t(50380, [&] { mnuHilf->exec(QCursor::pos()); });
        break;
    case kGermanCommand:
    case kEnglishCommand:
    case kSpanishCommand:
    case kItalianCommand:
        // LangNo is the thousands offset of the language, in button order.
        t(50400, [&] { LangNo = rt::Mul16(rt::Sub16(Index, kGermanCommand), 1000); });
        t(50410, [&] { Sprache(); });
        t(50420, [&] { lang::saveSprache(LangNo); });
        break;
    default:
        break;
    }
}

} // namespace app
