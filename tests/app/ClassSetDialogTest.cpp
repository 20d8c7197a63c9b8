// The two buttons beside the original toolbar: the current sheet saved as a
// PDF file, and the class set with its dialog, its count of sheets, its one
// job or one file, its progress and Cancel, and its remembered counts.
#include "app/ClassSetDialog.h"
#include "app/frmEuro.h"
#include "lang/Globals.h"
#include "lang/ProgramTexts.h"
#include "money/PreviewBox.h"
#include "money/Selection.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "printing/FilePrinter.h"
#include "printing/PrintService.h"
#include "printing/QtPrinter.h"
#include "printing/SystemPrinter.h"
#include "support/FakePrinter.h"
#include "support/FakeReporter.h"
#include "support/LanguageFile.h"
#include "support/NoPrintService.h"
#include "support/NoticeFiles.h"
#include "support/PdfTools.h"
#include "support/PrintedSizes.h"
#include "support/WriteFile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using app::ClassSetDialog;
using app::frmEuro;

namespace {

class ClassSetWindow : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        useLanguageFileIn(dir);
        shipNoticesIn(dir, "Nur zum Spielen.\r\n");
        platform::setMsgBoxHandler([this](const platform::MsgBoxRequest& r) {
            boxes.push_back(r);
            return platform::MbResultOk;
        });
        app::setSaveFileChooser([this](QWidget*, const QString&, const QString& proposed, const QString&) {
            proposals.push_back(proposed);
            return answer;
        });
        platform::clearSettings();
    }
    void TearDown() override
    {
        app::setSaveFileChooser(nullptr);
        platform::setMsgBoxHandler(nullptr);
        platform::setProgramFolderOverride(QString());
        platform::installPrinter(nullptr);
        LangNo = 0;
    }
    // The files in the test's output folder, hidden ones too.
    QStringList filesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QTemporaryDir out;
    FakeReporter reporter;
    std::vector<platform::MsgBoxRequest> boxes;
    std::vector<QString> proposals;
    QString answer;
};

// The sheets of the default class set on A4 in the PDF printer's layout.
money::SheetPlan defaultPlanOnA4(money::SheetLayout layout)
{
    platform::QtPrinter a4;
    a4.qprinter().setPageSize(QPageSize(QPageSize::A4));
    a4.selectFile(QStringLiteral("/nonexistent/unused.pdf"));
    money::ClassSetCounts counts;
    counts.layout = layout;
    return money::planSheets(a4, money::classSetOrders(counts), layout);
}

TEST_F(ClassSetWindow, TextsInFourLanguagesNoneEmpty)
{
    for (int which = 0; which <= static_cast<int>(lang::ProgramText::ClassSetFileName); ++which) {
        QStringList seen;
        for (int16_t langNo : {int16_t{0}, int16_t{1000}, int16_t{2000}, int16_t{3000}}) {
            const QString t = lang::programText(static_cast<lang::ProgramText>(which), langNo);
            EXPECT_FALSE(t.trimmed().isEmpty()) << which << " in " << langNo;
            // Every language fills in the same figures.
            for (const char* arg : {"%1", "%2", "%3"}) {
                if (!seen.isEmpty()) {
                    EXPECT_EQ(t.contains(QLatin1String(arg)), seen[0].contains(QLatin1String(arg)))
                        << which << " in " << langNo << ": " << arg;
                }
            }
            seen << t;
        }
        // English for a language outside the four.
        EXPECT_EQ(lang::programText(static_cast<lang::ProgramText>(which), 4000), seen[1]) << which;
    }
}

TEST_F(ClassSetWindow, ToolbarButtonsSitInTheGapAndMoveNothing)
{
    FakePrinter printer;
    frmEuro w;
    w.page.NoteSize = withPrintedSizes().NoteSize;
    w.screenSizeOverride = QSize(1024, 768);
    for (const QSize& size : {QSize(696, 512), w.minimumSize()}) {
        w.resize(size);
        w.Form_Resize();
        const QRect help = w.PicBut[frmEuro::kHelpCommand]->geometry();
        const QRect german = w.PicBut[frmEuro::kGermanCommand]->geometry();
        const QRect pdf = w.cmdSavePdf->geometry(), set = w.cmdClassSet->geometry();
        EXPECT_EQ(pdf.left(), help.left());
        EXPECT_EQ(set.left(), help.left());
        EXPECT_GT(pdf.top(), help.bottom());
        EXPECT_EQ(set.top(), pdf.bottom() + 1);
        EXPECT_LT(set.bottom(), german.top()) << size.width() << "x" << size.height();
        EXPECT_TRUE(w.lblToolbar->geometry().contains(pdf) && w.lblToolbar->geometry().contains(set));
        EXPECT_FALSE(w.cmdSavePdf->isHidden());
        EXPECT_FALSE(w.cmdClassSet->isHidden());
        // The original controls stand where the layout's figures put them.
        for (size_t i : {0, 1, 2, 3, 10, 11, 12})
            EXPECT_EQ(w.PicBut[i]->pos(), w.layout.buttons[i].topLeft().toPoint()) << i;
        EXPECT_EQ(w.lblToolbar->geometry(), w.layout.toolbar.toRect());
        EXPECT_EQ(w.Bild->geometry(), w.layout.preview.toRect());
        EXPECT_EQ(w.Frame1->pos(), w.layout.panel.toPoint());
        // Drawn with and without them, the window differs only where they stand.
        const QImage with = w.grab().toImage();
        w.cmdSavePdf->hide();
        w.cmdClassSet->hide();
        const QImage without = w.grab().toImage();
        w.cmdSavePdf->show();
        w.cmdClassSet->show();
        ASSERT_EQ(with.size(), without.size());
        const qreal dpr = with.devicePixelRatio();
        int elsewhere = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QPoint p(static_cast<int>(x / dpr), static_cast<int>(y / dpr));
                if (with.pixel(x, y) != without.pixel(x, y) && !pdf.contains(p) && !set.contains(p))
                    ++elsewhere;
            }
        EXPECT_EQ(elsewhere, 0);
    }
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(ClassSetWindow, ButtonTextsFollowTheLanguage)
{
    FakePrinter printer;
    frmEuro w;
    EXPECT_EQ(w.cmdSavePdf->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    const char* names[] = {"Als PDF speichern", "Save as PDF", "Guardar como PDF", "Salva come PDF"};
    const char* sets[] = {"Klassensatz", "Class set", "Juego para la clase", "Set per la classe"};
    for (int language = 0; language < 4; ++language) {
        LangNo = static_cast<int16_t>(language * 1000);
        w.Sprache();
        EXPECT_EQ(w.cmdSavePdf->accessibleName(), QString::fromUtf8(names[language]));
        EXPECT_TRUE(w.cmdSavePdf->toolTip().startsWith(QString::fromUtf8(names[language])));
        EXPECT_TRUE(w.cmdSavePdf->toolTip().contains(QLatin1Char('S')));
        EXPECT_EQ(w.cmdClassSet->accessibleName(), QString::fromUtf8(sets[language]));
        EXPECT_EQ(w.cmdClassSet->toolTip(), QString::fromUtf8(sets[language]));
        EXPECT_FALSE(w.cmdSavePdf->accessibleDescription().isEmpty());
        EXPECT_FALSE(w.cmdClassSet->accessibleDescription().isEmpty());
    }
}

// The current sheet in the copies of the copies box, on the window's paper,
// written whole to the file picked, and the user told where.
TEST_F(ClassSetWindow, SaveAsPdfWritesTheSheetInItsCopies)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils are not installed";
    FakePrinter printer;
    frmEuro w;
    money::fillPrintedSizes(w.page);
    w.page.SelIndex = 3;
    struct Case {
        const char* copies;
        int pages;
    } cases[] = {{"3", 3}, {"1", 1}, {"abc", 1}};
    for (const Case& c : cases) {
        w.txtCopy->setText(QLatin1String(c.copies));
        answer = out.filePath(QStringLiteral("fifty")); // ".pdf" is added
        boxes.clear();
        w.cmdSavePdf_Click();
        const QString file = answer + QStringLiteral(".pdf");
        const auto info = pdftools::info(file);
        ASSERT_TRUE(info) << c.copies;
        EXPECT_EQ(info->pages, c.pages) << c.copies;
        EXPECT_EQ(info->sizeName, QStringLiteral("A4"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].prompt.contains(file)) << boxes[0].prompt.toStdString();
        EXPECT_EQ(filesIn(out.path()), QStringList{QStringLiteral("fifty.pdf")}); // no temporary file left
    }
    EXPECT_TRUE(proposals.back().endsWith(QStringLiteral("Numivo 50 EUR front.pdf")))
        << proposals.back().toStdString();
    // Cancelled in the save dialog: nothing written, nothing said.
    answer.clear();
    boxes.clear();
    QFile::remove(out.filePath(QStringLiteral("fifty.pdf")));
    w.cmdSavePdf_Click();
    EXPECT_TRUE(filesIn(out.path()).isEmpty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(reporter.reports.empty());
}

// In the program the window's printer is the program's printer, which
// stands for the real one: a saved sheet takes its paper (here the page it
// remembers, as before the printer has answered), and the print service is
// not asked for a file.
TEST_F(ClassSetWindow, SaveAsPdfTakesThePaperOfTheProgramsPrinter)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils are not installed";
    platform::FilePrinter office;
    office.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(18, 12.5, 18, 36.2), QPageLayout::Point));
    platform::PageFigures letter = platform::PageFigures::of(office);
    letter.printer = QStringLiteral("Office");
    platform::saveSetting(platform::kLastPage, letter.toText());
    platform::saveSetting(platform::kLastPrinter, letter.printer);
    NoPrintService noService;
    platform::SystemPrinter system;
    platform::installPrinter(&system);
    frmEuro w;
    money::fillPrintedSizes(w.page);
    w.page.SelIndex = 0;
    w.txtCopy->setText(QStringLiteral("1"));
    answer = out.filePath(QStringLiteral("letter.pdf"));
    w.cmdSavePdf_Click();
    const auto info = pdftools::info(answer);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sizeName, QStringLiteral("letter"));
    EXPECT_FALSE(system.resolved());
    EXPECT_TRUE(reporter.reports.empty());
    platform::clearSettings();
}

// The class set of 25 pupils with the default counts, saved as one PDF on
// A4: one page per planned sheet, fronts and backs on sheets of their own.
TEST_F(ClassSetWindow, SavedClassSetHasASheetPerPlannedSheet)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils are not installed";
    FakePrinter printer;
    for (money::SheetLayout layout : {money::SheetLayout::Column, money::SheetLayout::Fill}) {
        ClassSetDialog d(1000);
        money::ClassSetCounts counts = d.counts();
        EXPECT_EQ(counts.pupils, 25);
        counts.layout = layout;
        d.setCounts(counts);
        const money::SheetPlan plan = defaultPlanOnA4(layout);
        answer = out.filePath(layout == money::SheetLayout::Fill ? QStringLiteral("fill.pdf")
                                                                 : QStringLiteral("column.pdf"));
        d.cmdSave_Click();
        const auto info = pdftools::info(answer);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, static_cast<int>(plan.sheets.size()));
        EXPECT_EQ(plan.frontSheets + plan.backSheets + plan.coinSheets, static_cast<int>(plan.sheets.size()));
        EXPECT_EQ(plan.frontSheets, plan.backSheets); // both faces of every note, each on its own sheets
    }
    EXPECT_TRUE(reporter.reports.empty());
}

// Cancel while the sheets are drawn: no file, no half of one, nothing sent.
TEST_F(ClassSetWindow, CancelLeavesNoFileBehind)
{
    NoPrintService noService;
    platform::QtPrinter printer;
    printer.selectFile(QString());
    printer.setFallbackFolder(out.path());
    platform::installPrinter(&printer);
    for (bool print : {false, true}) {
        ClassSetDialog d(0);
        int seen = 0;
        QObject::connect(&d, &ClassSetDialog::sheetDrawn, [&](int done, int total) {
            seen = total;
            if (done == 3)
                d.cancel();
        });
        answer = out.filePath(QStringLiteral("set.pdf"));
        if (print)
            d.cmdPrint_Click();
        else
            d.cmdSave_Click();
        EXPECT_GT(seen, 3);
        EXPECT_TRUE(filesIn(out.path()).isEmpty())
            << filesIn(out.path()).join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(printer.documentOpen());
        EXPECT_TRUE(d.cmdPrint->isEnabled());
        EXPECT_TRUE(d.barProgress->isHidden());
    }
    EXPECT_TRUE(reporter.reports.empty());
}

// Printing is one job after one notice: with no printer installed that job
// is one PDF file in the fallback folder, one page per sheet.
TEST_F(ClassSetWindow, PrintIsOneJobWithOneNotice)
{
    if (!pdftools::available())
        GTEST_SKIP() << "poppler-utils are not installed";
    NoPrintService noService;
    platform::QtPrinter printer;
    printer.selectFile(QString());
    printer.setFallbackFolder(out.path());
    printer.setCopies(4); // the counts are the copies; the printer's own count comes back afterwards
    platform::installPrinter(&printer);
    ClassSetDialog d(1000);
    const int sheets = static_cast<int>(d.plan().sheets.size());
    ASSERT_GT(sheets, 10);
    EXPECT_EQ(d.lblSheets->text(), QStringLiteral("%1 sheets of A4 (%2 of fronts, %3 of backs, %4 of coins)")
                                       .arg(sheets)
                                       .arg(d.plan().frontSheets)
                                       .arg(d.plan().backSheets)
                                       .arg(d.plan().coinSheets));
    boxes.clear();
    d.cmdPrint_Click();
    // The notice, then where the job went.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("Nur zum Spielen")));
    const QStringList files = filesIn(out.path());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0], QStringLiteral("Numivo class set.pdf"));
    EXPECT_TRUE(boxes[1].prompt.contains(files[0]));
    const auto info = pdftools::info(out.filePath(files[0]));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, sheets);
    EXPECT_EQ(printer.copies(), 4);
    EXPECT_TRUE(reporter.reports.empty());
}

// The counts live on in a section of their own; the original's keys stay.
TEST_F(ClassSetWindow, CountsAreRememberedInTheirOwnSection)
{
    FakePrinter printer;
    platform::saveSetting(platform::kSprache, QStringLiteral(" 1000"));
    {
        ClassSetDialog d(0);
        const money::ClassSetCounts defaults;
        const money::ClassSetCounts shown = d.counts();
        EXPECT_EQ(shown.pupils, defaults.pupils);
        EXPECT_EQ(shown.notesPerPupil, defaults.notesPerPupil);
        d.spnPupils->setValue(28);
        d.spnNotes[6]->setValue(0);
        d.spnNational->setValue(2);
        d.grpFaces->button(static_cast<int>(money::NoteFaces::Fronts))->click();
        d.grpLayout->button(static_cast<int>(money::SheetLayout::Fill))->click();
        d.reject();
    }
    ClassSetDialog again(0);
    const money::ClassSetCounts c = again.counts();
    EXPECT_EQ(c.pupils, 28);
    EXPECT_EQ(c.notesPerPupil[6], 0);
    EXPECT_EQ(c.notesPerPupil[0], 5);
    EXPECT_EQ(c.nationalStripsPerPupil, 2);
    EXPECT_EQ(c.faces, money::NoteFaces::Fronts);
    EXPECT_EQ(c.layout, money::SheetLayout::Fill);
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, platform::applicationName(),
                    platform::applicationName());
    EXPECT_EQ(store.value(QStringLiteral("Klassensatz/Pupils")).toString(), QStringLiteral("28"));
    EXPECT_EQ(store.value(QStringLiteral("Klassensatz/Layout")).toString(), QStringLiteral("fill"));
    EXPECT_EQ(store.value(QStringLiteral("Optionen/Sprache")).toString(), QStringLiteral(" 1000"));
    EXPECT_FALSE(store.contains(QStringLiteral("Optionen/StartVal")));
    // Settings a hand spoilt fall back to the defaults or the limits.
    platform::saveSetting(platform::kClassSetPupils, QStringLiteral("many"));
    platform::saveSetting(platform::kClassSetNotes[0], QStringLiteral("5000"));
    const money::ClassSetCounts spoilt = ClassSetDialog::loadCounts();
    EXPECT_EQ(spoilt.pupils, 25);
    EXPECT_EQ(spoilt.notesPerPupil[0], money::kMaxPerPupil);
    EXPECT_TRUE(reporter.reports.empty());
}

// The count follows every edit.
TEST_F(ClassSetWindow, TheCountFollowsTheEdits)
{
    FakePrinter printer; // 200 x 287 mm printable: fives 6 rows, coins 12
    ClassSetDialog d(1000);
    money::ClassSetCounts c;
    c.pupils = 1;
    c.notesPerPupil = {6, 0, 0, 0, 0, 0, 0};
    c.commonStripsPerPupil = 0;
    c.faces = money::NoteFaces::Both;
    d.setCounts(c);
    EXPECT_EQ(d.spnNotes[0]->accessibleName(), QStringLiteral("5 EUR, Notes per pupil"));
    EXPECT_EQ(d.spnNational->accessibleName(), QStringLiteral("National sides, Coin strips per pupil"));
    d.spnPupils->setValue(2); // 12 fives: 2 sheets of fronts, 2 of backs
    EXPECT_EQ(d.plan().sheets.size(), 4u);
    EXPECT_TRUE(d.lblSheets->text().startsWith(QStringLiteral("4 sheets of A4")))
        << d.lblSheets->text().toStdString();
    d.grpLayout->button(static_cast<int>(money::SheetLayout::Fill))->click(); // two columns of fives
    EXPECT_EQ(d.plan().sheets.size(), 2u);
    d.grpFaces->button(static_cast<int>(money::NoteFaces::Backs))->click();
    EXPECT_EQ(d.plan().sheets.size(), 1u);
    d.spnNotes[0]->setValue(0);
    EXPECT_TRUE(d.plan().sheets.empty());
    EXPECT_FALSE(d.cmdPrint->isEnabled());
    EXPECT_FALSE(d.cmdSave->isEnabled());
    EXPECT_TRUE(reporter.reports.empty());
}

// Pictures for people: the window at its design size and at its minimum,
// the dialog in German and English and a run under way, as PNG files, and
// the default class set in both layouts. With NUMIVO_SHOTS set to a folder
// they stay there (run it under xvfb-run with QT_QPA_PLATFORM=xcb);
// otherwise they go to the test's own folder and are only checked to exist.
TEST_F(ClassSetWindow, Screenshots)
{
    QString shots = qEnvironmentVariable("NUMIVO_SHOTS");
    if (shots.isEmpty())
        shots = out.path();
    NoPrintService noService;
    platform::QtPrinter printer;
    printer.selectFile(QString());
    printer.setFallbackFolder(out.path());
    platform::installPrinter(&printer);
    frmEuro w;
    money::fillPrintedSizes(w.page);
    w.Sprache();
    // At twice the scale only the window, as large as a 1280 x 1024 screen leaves it.
    const bool doubled = qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2");
    const std::vector<std::pair<QSize, const char*>> windows =
        doubled ? std::vector<std::pair<QSize, const char*>>{{QSize(624, 472), "numivo-window-scale2"}}
                : std::vector<std::pair<QSize, const char*>>{{QSize(696, 512), "numivo-window"},
                                                             {w.minimumSize(), "numivo-window-minimum"},
                                                             {QSize(1280, 1024), "numivo-window-1280"}};
    for (const auto& [size, name] : windows) {
        w.resize(size);
        w.show();
        QApplication::processEvents();
        w.Form_Resize();
        QApplication::processEvents();
        w.grab().save(QDir(shots).filePath(QLatin1String(name) + QStringLiteral(".png")));
    }
    if (doubled) {
        w.hide();
        return;
    }
    w.hide();
    for (int16_t langNo : {int16_t{0}, int16_t{1000}}) {
        ClassSetDialog d(langNo);
        d.show();
        QApplication::processEvents();
        d.grab().save(QDir(shots).filePath(langNo == 0 ? QStringLiteral("numivo-class-set-de.png")
                                                       : QStringLiteral("numivo-class-set-en.png")));
        if (langNo == 1000) {
            QObject::connect(&d, &ClassSetDialog::sheetDrawn, [&](int done, int total) {
                if (done == total / 2) {
                    QApplication::processEvents();
                    d.grab().save(QDir(shots).filePath(QStringLiteral("numivo-class-set-progress.png")));
                    d.cancel();
                }
            });
            answer = out.filePath(QStringLiteral("shot.pdf"));
            d.cmdSave_Click();
        }
        d.hide();
    }
    // The default class set on A4 in both layouts, to look at.
    for (money::SheetLayout layout : {money::SheetLayout::Column, money::SheetLayout::Fill}) {
        ClassSetDialog d(1000);
        money::ClassSetCounts counts = d.counts();
        counts.layout = layout;
        d.setCounts(counts);
        answer =
            QDir(shots).filePath(layout == money::SheetLayout::Fill ? QStringLiteral("class-set-fill.pdf")
                                                                    : QStringLiteral("class-set-column.pdf"));
        d.cmdSave_Click();
    }
    for (const char* name : {"numivo-window.png", "numivo-window-minimum.png", "numivo-class-set-de.png",
                             "numivo-class-set-en.png", "numivo-class-set-progress.png",
                             "class-set-column.pdf", "class-set-fill.pdf"})
        EXPECT_GT(QFileInfo(QDir(shots).filePath(QLatin1String(name))).size(), 1000) << name;
}

} // namespace
