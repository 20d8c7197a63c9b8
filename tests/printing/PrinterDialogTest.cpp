// The printer dialog in its set-up role: the preset copies, the refused
// count, and the real Qt dialog without a print-to-file choice.
#include "printing/PrinterDialog.h"
#include "printing/QtPrinter.h"
#include "runtime/VbError.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

using platform::PrinterDialog;

TEST(PrinterDialog, PresetCopiesAndFlagsReachTheDialog)
{
    int32_t flags = 0;
    int16_t copies = 0;
    PrinterDialog::setHandler([&](const PrinterDialog& d) {
        flags = d.Flags();
        copies = d.Copies();
    });
    PrinterDialog dialog;
    dialog.setFlags(0x100040);
    dialog.setCopies(4);
    dialog.ShowPrinter();
    PrinterDialog::setHandler(nullptr);
    EXPECT_EQ(flags, PrinterDialog::kPrintSetup | PrinterDialog::kHidePrintToFile);
    EXPECT_EQ(copies, 4);

    for (int16_t bad : {int16_t{0}, int16_t{-2}}) {
        try {
            dialog.setCopies(bad);
            ADD_FAILURE() << "count " << bad << " accepted";
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
    EXPECT_EQ(dialog.Copies(), 4);
}

// The real dialog edits the program's printer, shows the preset copies,
// offers no print-to-file choice, and leaves the printer's copy count alone.
TEST(PrinterDialog, RealDialogInItsSetUpRole)
{
    platform::QtPrinter printer;
    platform::installPrinter(&printer);
    printer.setCopies(2);

    bool seen = false;
    bool printToFileOffered = true;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    d->reject();
            });
            return;
        }
        seen = true;
        printToFileOffered = dialog->testOption(QAbstractPrintDialog::PrintToFile);
        dialog->reject();
    });
    PrinterDialog dialog;
    dialog.setFlags(0x100040);
    dialog.setCopies(5);
    dialog.ShowPrinter();
    platform::installPrinter(nullptr);

    EXPECT_TRUE(seen);
    EXPECT_FALSE(printToFileOffered);
    EXPECT_EQ(printer.copies(), 2);
    EXPECT_EQ(printer.qprinter().resolution(), 300);
}

// What the user confirms in the real dialog comes back to the caller; a
// cancelled dialog hands back the preset. The printer keeps its own count.
TEST(PrinterDialog, RealDialogHandsBackTheConfirmedCopies)
{
    platform::QtPrinter printer;
    platform::installPrinter(&printer);
    printer.setCopies(2);

    struct Case {
        bool confirm;
        int typed;
        int32_t handedBack;
    };
    for (const Case& c : {Case{true, 7, 7}, Case{false, 7, 3}, Case{true, 3, 3}}) {
        bool found = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"))) {
                found = true;
                copies->setValue(c.typed);
            }
            if (c.confirm)
                dialog->accept();
            else
                dialog->reject();
        });
        PrinterDialog dialog;
        dialog.setFlags(0x100040);
        dialog.setCopies(3);
        dialog.ShowPrinter();
        EXPECT_TRUE(found) << c.typed;
        EXPECT_EQ(dialog.Confirmed(), c.confirm) << c.typed;
        EXPECT_EQ(dialog.ConfirmedCopies(), c.handedBack) << c.confirm << " " << c.typed;
        EXPECT_EQ(printer.copies(), 2);
    }
    platform::installPrinter(nullptr);
}
