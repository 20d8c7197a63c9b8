#include "app/frmEuro.h"

#include "app/ClassSetDialog.h"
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
#include "printing/FilePrinter.h"
#include "printing/Printer.h"
#include "printing/PrinterDialog.h"
#include "runtime/App.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"

#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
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

// Beside the original buttons: drawn here rather than taken from the
// artwork, which belongs to the original design.
QIcon savePdfIcon()
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet with a turned corner and a red band saying PDF.
    QPainterPath sheet;
    sheet.moveTo(14, 4);
    sheet.lineTo(42, 4);
    sheet.lineTo(54, 16);
    sheet.lineTo(54, 60);
    sheet.lineTo(14, 60);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 2.5));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(42, 4), QPointF(42, 16), QPointF(54, 16)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 20, 30));
    p.drawRect(QRectF(6, 30, 44, 20));
    QFont font;
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(6, 30, 44, 20), Qt::AlignCenter, QStringLiteral("PDF"));
    return QIcon(pm);
}

QIcon classSetIcon()
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A fan of three notes and a stack of coins: money for many.
    const QColor notes[] = {QColor(120, 110, 170), QColor(60, 140, 200), QColor(200, 120, 80)};
    for (int i = 0; i < 3; ++i) {
        const QRectF r(6 + 6 * i, 8 + 9 * i, 40, 22);
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(notes[i]);
        p.drawRoundedRect(r, 3, 3);
        p.setBrush(QColor(255, 255, 255, 170));
        p.setPen(Qt::NoPen);
        p.drawEllipse(r.center(), 6, 6);
    }
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(110, 80, 10), 1.5));
        p.setBrush(QColor(230, 185, 60));
        p.drawEllipse(QRectF(38, 50 - 6 * i, 22, 10));
    }
    return QIcon(pm);
}

const QKeySequence kSavePdfKey(Qt::CTRL | Qt::Key_S);

} // namespace

void frmEuro::wireToolbar()
{
    auto extra = [this](const QIcon& icon) {
        auto* button = new QToolButton(this);
        button->resize(PicBut[kPrintCommand]->size());
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIcon(icon);
        button->setIconSize(PicBut[kPrintCommand]->iconSize());
        button->hide();
        return button;
    };
    cmdSavePdf = extra(savePdfIcon());
    cmdSavePdf->setShortcut(kSavePdfKey);
    cmdClassSet = extra(classSetIcon());
    connect(cmdSavePdf, &QToolButton::clicked, this,
            [this] { rt::runHandler([this] { cmdSavePdf_Click(); }); });
    connect(cmdClassSet, &QToolButton::clicked, this,
            [this] { rt::runHandler([this] { cmdClassSet_Click(); }); });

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

void frmEuro::placeExtraButtons()
{
    // In the gap between help and the languages, each as far from its
    // neighbour as the print and end groups stand apart; nothing of the
    // original moves.
    constexpr int kGap = 12;
    const QToolButton* help = PicBut[kHelpCommand];
    cmdSavePdf->move(help->x(), help->y() + help->height() + kGap);
    cmdClassSet->move(help->x(), cmdSavePdf->y() + cmdSavePdf->height());
    cmdSavePdf->show();
    cmdClassSet->show();
}

void frmEuro::extraButtonTexts()
{
    using lang::ProgramText;
    auto set = [&](QToolButton* button, ProgramText name, ProgramText description, const QString& key) {
        const QString n = lang::programText(name, LangNo);
        button->setToolTip(key.isEmpty() ? n : QStringLiteral("%1 (%2)").arg(n, key));
        button->setAccessibleName(n);
        button->setAccessibleDescription(lang::programText(description, LangNo));
    };
    set(cmdSavePdf, ProgramText::SavePdfName, ProgramText::SavePdfDescription,
        kSavePdfKey.toString(QKeySequence::NativeText));
    set(cmdClassSet, ProgramText::ClassSetName, ProgramText::ClassSetDescription, QString());
}

void frmEuro::cmdSavePdf_Click()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("cmdSavePdf_Click"));
    QString file;
    std::unique_ptr<platform::FilePrinter> pdf;
    money::SheetPlan plan;
    t(50020, [&] { file = chooseSaveFile(this, money::documentName(page.SelIndex), LangNo); });
    if (file.isEmpty())
        return;
    t(50030, [&] { pdf = pdfPrinterLike(platform::printer(), file); });
    if (!pdf)
        return;
    // The copies as the print run takes them: a count the printer refuses
    // leaves one copy.
    t.unarmed(50040, [&] { pdf->setCopies(rt::CInt(rt::Val(txtCopy->text()))); });
    t(50050, [&] {
        plan = money::planSheets(*pdf, {{money::Selection(page.SelIndex), -1}}, money::SheetLayout::Column);
    });
    t(50060, [&] { pdf->setDocName(money::documentName(page.SelIndex)); });
    t(50070, [&] { drawPlan(*pdf, plan); });
    t(50080, [&] { pdf->endDoc(); });
    if (t.running() && !pdf->documentFile().isEmpty())
        platform::msgBox(lang::programText(lang::ProgramText::SavedAt, LangNo).arg(pdf->documentFile()),
                         platform::MbOkOnly | platform::MbInformation, rt::app::title(), this);
    if (pdf->documentOpen())
        pdf->killDoc();
}

void frmEuro::cmdClassSet_Click()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("cmdClassSet_Click"));
    t(50020, [&] {
        ClassSetDialog dialog(LangNo, this);
        dialog.exec();
    });
}

} // namespace app
