// The toolbar of the main window: the print run on a recording printer
// (copies, colour, pictures, the notice, failures), the printer settings,
// the help menu, the languages and the end button.
#include "app/frmEuro.h"
#include "lang/Allgemein.h"
#include "lang/Globals.h"
#include "lang/ModResFiles.h"
#include "money/Catalogue.h"
#include "money/Selection.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "printing/PrintService.h"
#include "printing/PrinterDialog.h"
#include "printing/QtPrinter.h"
#include "runtime/ErrorTable.h"
#include "support/BlockedSettings.h"
#include "support/FakePrinter.h"
#include "support/FakeReporter.h"
#include "support/LanguageFile.h"
#include "support/NoPrintService.h"
#include "support/NoticeFiles.h"
#include "support/PdfTools.h"
#include "support/PreviewCheck.h"
#include "support/QStringPrinting.h"
#include "support/SmallDisk.h"
#include "support/WriteFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using app::frmEuro;

namespace {

const QColor kLightGrey(192, 192, 192);

class Toolbar : public testing::Test {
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
        printer.copyCount = 5;
        w = std::make_unique<frmEuro>();
        money::fillPrintedSizes(w->page);
        select(0);
        reporter.reports.clear();
    }
    void TearDown() override
    {
        w.reset();
        platform::setMsgBoxHandler(nullptr);
        platform::setProgramFolderOverride(QString());
        platform::PrinterDialog::setHandler(nullptr);
        LangNo = 0;
    }
    void select(int16_t index)
    {
        w->page.SelIndex = index;
        w->ScaleFactor();
    }
    void print(const QString& copies)
    {
        w->txtCopy->setText(copies);
        boxes.clear();
        w->PicBut_click(0);
    }

    QTemporaryDir dir;
    FakePrinter printer;
    FakeReporter reporter;
    std::unique_ptr<frmEuro> w;
    std::vector<platform::MsgBoxRequest> boxes;
};

} // namespace

// The copies box by the value rule, halves to even; a count the printer
// refuses or one beyond 16 bits leaves the previous one. Afterwards the
// printer has its own count again.
TEST_F(Toolbar, PrintSetsTheCopiesForOnePageAndRestoresThem)
{
    struct Case {
        const char* text;
        int16_t sent;
    };
    for (const Case& c : {Case{"3", 3}, Case{"abc", 5}, Case{"2.5", 2}, Case{"3.5", 4}, Case{" 1 0", 10},
                          Case{"-40000", 5}, Case{"-2", 5}}) {
        printer.copiesAtSend.clear();
        print(QString::fromLatin1(c.text));
        ASSERT_EQ(printer.copiesAtSend.size(), 1u) << c.text;
        EXPECT_EQ(printer.copiesAtSend[0], c.sent) << c.text;
        EXPECT_EQ(printer.copyCount, 5) << c.text;
        EXPECT_FALSE(printer.open);
    }
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(printer.documentsSent, 7);
}

// One page: the notice first, then the document, an empty text line that
// starts it, the grid in light grey and the pictures of the selection at
// scale 1, in millimetres.
TEST_F(Toolbar, PrintDrawsTheSelectionInLightGreyAfterTheNotice)
{
    struct Case {
        int16_t sel;
        std::function<const QSvgRenderer*(int row)> picture;
    };
    const Case cases[] = {
        {0, [](int) { return &money::notePicture(0); }},
        {13, [](int) { return &money::notePicture(13); }},
        {14, [](int) { return &money::coinStrip(0); }},
        {15, [](int row) { return &money::coinStrip(static_cast<int16_t>(row + 1)); }},
    };
    for (const Case& c : cases) {
        select(c.sel);
        printer.lines.clear();
        printer.pictures.clear();
        printer.textLines.clear();
        print(QStringLiteral("1"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, QStringLiteral("Nur zum Spielen.\r\n"));
        EXPECT_EQ(boxes[0].title, QStringLiteral("Wichtiger Hinweis!"));
        EXPECT_EQ(printer.textLines, std::vector<QString>{QString()});

        const int rows = static_cast<int>(w->page.NotesPerPage);
        ASSERT_GT(rows, 0);
        ASSERT_EQ(printer.pictures.size(), static_cast<size_t>(std::min(rows, c.sel == 15 ? 12 : rows)));
        for (size_t r = 0; r < printer.pictures.size(); ++r) {
            EXPECT_EQ(printer.pictures[r].picture, c.picture(static_cast<int>(r))) << c.sel << " row " << r;
            EXPECT_NEAR(printer.pictures[r].rect.width(), w->page.NoteSize[static_cast<size_t>(c.sel)].Width,
                        1e-4);
        }
        EXPECT_EQ(printer.lines.size(), static_cast<size_t>(rows + 3));
        for (const auto& l : printer.lines)
            EXPECT_EQ(l.color, kLightGrey);
        EXPECT_EQ(printer.mode, platform::ScaleMillimeters);
    }
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(Toolbar, AMissingNoticeIsReportedAndThePrintGoesOn)
{
    QFile::remove(dir.filePath(QStringLiteral("deu.txt")));
    reporter.answer({rt::AnswerCancel});
    print(QStringLiteral("2"));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("infoMsg"));
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrFileNotFound);
    EXPECT_EQ(printer.documentsSent, 1);
    EXPECT_EQ(printer.copiesAtSend, std::vector<int16_t>{2});
}

// A failing document is reported from the print run at its line. Leaving
// the run (cancel) abandons a started document and still restores the
// copy count.
TEST_F(Toolbar, LeavingThePrintRunAbandonsItsDocumentAndRestoresTheCopies)
{
    struct Case {
        bool failStart, failEnd;
        int32_t line;
        int killed;
    };
    for (const Case& c : {Case{true, false, 50130, 0}, Case{false, true, 50200, 1}}) {
        printer.failStartDoc = c.failStart;
        printer.failEndDoc = c.failEnd;
        printer.documentsKilled = 0;
        reporter.reports.clear();
        reporter.answer({rt::AnswerCancel});
        print(QStringLiteral("3"));
        ASSERT_EQ(reporter.reports.size(), 1u);
        EXPECT_EQ(reporter.reports[0].module, QStringLiteral("frmEuro"));
        EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("PicBut_click"));
        EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPrinter);
        EXPECT_EQ(reporter.reports[0].error.line, c.line);
        EXPECT_FALSE(printer.open);
        EXPECT_EQ(printer.documentsKilled, c.killed);
        EXPECT_EQ(printer.documentsSent, 0);
        EXPECT_EQ(printer.copyCount, 5);
    }
}

// A document whose end failed and was ignored did not go out; it must not
// ride along with the next print run.
TEST_F(Toolbar, AnIgnoredFailureAtTheEndAbandonsTheDocument)
{
    printer.failEndDoc = true;
    reporter.answer({rt::AnswerIgnore});
    print(QStringLiteral("3"));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.line, 50200);
    EXPECT_FALSE(printer.open);
    EXPECT_EQ(printer.documentsKilled, 1);
    EXPECT_EQ(printer.copyCount, 5);

    printer.failEndDoc = false;
    print(QStringLiteral("1"));
    EXPECT_EQ(printer.documentsSent, 1);
    EXPECT_EQ(reporter.reports.size(), 1u);
}

// With no printer installed the page goes to a PDF file, and the user is
// told where, in the language of the window.
TEST_F(Toolbar, WithoutAPrinterThePageBecomesAPdfFileAndTheUserIsTold)
{
    NoPrintService none;
    platform::QtPrinter real;
    real.selectFile(QString());
    real.setFallbackFolder(dir.filePath(QStringLiteral("Documents")));
    platform::installPrinter(&real);
    select(0);
    LangNo = 1000;
    print(QStringLiteral("1"));
    print(QStringLiteral("1"));
    platform::installPrinter(&printer);

    EXPECT_TRUE(reporter.reports.empty());
    const QString first =
        QDir(dir.filePath(QStringLiteral("Documents"))).filePath(QStringLiteral("Numivo 5 EUR front.pdf"));
    const QString second = QDir(dir.filePath(QStringLiteral("Documents")))
                               .filePath(QStringLiteral("Numivo 5 EUR front (2).pdf"));
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    ASSERT_EQ(boxes.size(), 2u); // the notice, then where the page went
    EXPECT_EQ(boxes[1].prompt,
              QStringLiteral("No printer is installed. The page was saved as a PDF file:\n") + second);
    EXPECT_EQ(boxes[1].style, platform::MbInformation);
    EXPECT_EQ(boxes[1].owner, w.get()); // over the main window, not in the middle of the screen
    if (pdftools::available()) {
        const auto info = pdftools::info(first);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, 1);
    }
}

// With no printer and no room left in the documents folder, the print run
// reports the end of the document, tells of no file and leaves none, not
// even a part of one.
TEST_F(Toolbar, WithoutAPrinterAFullDiskIsReportedAndNoFileIsLeft)
{
    SmallDisk disk(32); // a page of notes takes about twice that
    NUMIVO_REQUIRE_SMALL_DISK(disk);
    NoPrintService none;
    platform::QtPrinter real;
    real.selectFile(QString());
    real.setFallbackFolder(disk.path());
    platform::installPrinter(&real);
    select(0);
    reporter.answer({rt::AnswerRetry, rt::AnswerIgnore});
    print(QStringLiteral("1"));
    platform::installPrinter(&printer);

    ASSERT_EQ(reporter.reports.size(), 2u); // the retry fails the same way
    for (const auto& report : reporter.reports) {
        EXPECT_EQ(report.procedure, QStringLiteral("PicBut_click"));
        EXPECT_EQ(report.error.line, 50200);
        EXPECT_EQ(report.error.number, rt::ErrDiskFull);
        EXPECT_TRUE(report.error.description.contains(QStringLiteral("Numivo 5 EUR front.pdf")))
            << report.error.description.toStdString();
    }
    EXPECT_EQ(boxes.size(), 1u); // the notice only: no file to tell of
    EXPECT_EQ(disk.entries(), QStringList());
    EXPECT_FALSE(real.documentOpen());
}

// The dialog gets the set-up flags and the copies; whatever its outcome the
// window is laid out again and the geometry follows the printer's paper.
TEST_F(Toolbar, PrinterSettingsThenNewGeometryAndPreview)
{
    int32_t flags = 0;
    int16_t copies = 0;
    platform::PrinterDialog::setHandler([&](const platform::PrinterDialog& d) {
        flags = d.Flags();
        copies = d.Copies();
        printer.printableHeightMm = 240; // a smaller paper was chosen
    });
    w->txtCopy->setText(QStringLiteral("4"));
    const float before = w->page.NotesPerPage;
    w->PicBut_click(1);
    EXPECT_EQ(flags, 0x100040);
    EXPECT_EQ(copies, 4);
    EXPECT_LT(w->page.NotesPerPage, before);
    EXPECT_GT(w->page.PreviewScale, 0);
    EXPECT_TRUE(reporter.reports.empty());
    // The preview shows the new page: fewer rows, and their cut lines.
    expectPreviewShowsSelection(*w->Bild, w->page, "after the printer set-up");

    // A count the dialog refuses is reported; going on still shows it.
    bool shown = false;
    platform::PrinterDialog::setHandler([&](const platform::PrinterDialog&) { shown = true; });
    w->txtCopy->setText(QStringLiteral("0"));
    reporter.answer({rt::AnswerIgnore});
    w->PicBut_click(1);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error.number, 380);
    EXPECT_EQ(reporter.reports[0].error.line, 50260);
    EXPECT_TRUE(shown);
}

// The copies confirmed in the printer set-up are the ones the next print
// run sends: they go into the copies box, through its limit of 10. A
// cancelled dialog, or one confirmed with the count it was given, leaves
// the box as it was.
TEST_F(Toolbar, CopiesConfirmedInThePrinterSettingsReachTheCopiesBox)
{
    struct Case {
        const char* before;
        bool confirm;
        int32_t copies;
        const char* after;
        bool limitMessage;
    };
    for (const Case& c :
         {Case{"3", true, 5, "5", false}, Case{"3", false, 5, "3", false}, Case{"2.5", true, 2, "2.5", false},
          Case{"3", true, 25, "10", true}, Case{"3", true, 10, "10", false}}) {
        platform::PrinterDialog::setHandler(
            [&](platform::PrinterDialog& d) { d.answer(c.confirm, c.copies); });
        w->txtCopy->setText(QString::fromLatin1(c.before));
        boxes.clear();
        w->PicBut_click(1);
        EXPECT_EQ(w->txtCopy->text(), QLatin1String(c.after)) << c.before << " " << c.copies;
        EXPECT_EQ(boxes.size(), c.limitMessage ? 1u : 0u) << c.copies;
        if (c.limitMessage && !boxes.empty()) {
            EXPECT_EQ(boxes[0].prompt, QStringLiteral("Max 10 Kopien!"));
        }
    }
    EXPECT_TRUE(reporter.reports.empty());

    printer.copiesAtSend.clear();
    platform::PrinterDialog::setHandler([](platform::PrinterDialog& d) { d.answer(true, 6); });
    w->txtCopy->setText(QStringLiteral("1"));
    w->PicBut_click(1);
    w->PicBut_click(0);
    EXPECT_EQ(printer.copiesAtSend, std::vector<int16_t>{6});
}

TEST_F(Toolbar, LanguageButtonsSwitchTheTextsAndRememberTheLanguage)
{
    struct Case {
        int16_t button;
        int16_t langNo;
        const char* setting;
    };
    for (const Case& c : {Case{11, 1000, " 1000"}, Case{11, 1000, " 1000"}, Case{13, 3000, " 3000"},
                          Case{12, 2000, " 2000"}, Case{10, 0, " 0"}}) {
        w->PicBut_click(c.button);
        EXPECT_EQ(LangNo, c.langNo);
        EXPECT_EQ(platform::getSetting(platform::kSprache, QString()), QLatin1String(c.setting));
        EXPECT_EQ(w->PicBut[0]->toolTip(), GetLang(static_cast<int16_t>(LangNo + 103)));
    }
    EXPECT_EQ(w->PicBut[0]->toolTip(), QStringLiteral("Drucken"));
    // Indexes without a button do nothing.
    w->PicBut_click(4);
    EXPECT_EQ(LangNo, 0);
    EXPECT_TRUE(reporter.reports.empty());
}

// Qt's own dialogs and message box buttons follow the language buttons.
TEST_F(Toolbar, QtDialogsFollowTheLanguageButtons)
{
    const auto cancelText = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    struct Case {
        int16_t button;
        const char* cancel;
    };
    for (const Case& c : {Case{11, "Cancel"}, Case{10, "Abbrechen"}, Case{12, "Cancelar"},
                          Case{13, "Annulla"}, Case{10, "Abbrechen"}}) {
        w->PicBut_click(c.button);
        EXPECT_EQ(cancelText(), QString::fromUtf8(c.cancel)) << c.button;
    }
}

// The language is switched at once; that it could not be remembered is
// reported with the file that refused it, not lost without a word.
TEST_F(Toolbar, ALanguageThatCannotBeStoredIsReportedWithTheSettingsFile)
{
    BlockedSettings blocked;
    w->PicBut_click(11);
    EXPECT_EQ(LangNo, 1000);
    EXPECT_EQ(w->PicBut[0]->toolTip(), QStringLiteral("Print"));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("PicBut_click"));
    EXPECT_EQ(reporter.reports[0].error.line, 50420);
    EXPECT_EQ(reporter.reports[0].error.number, rt::ErrPathFileAccess);
    EXPECT_TRUE(reporter.reports[0].error.description.contains(blocked.settingsFile()))
        << reporter.reports[0].error.description.toStdString();
}

TEST_F(Toolbar, HelpOpensTheHelpMenuAsAPopUp)
{
    QStringList items;
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menu->close();
        }
    });
    w->PicBut_click(3);
    EXPECT_EQ(items, (QStringList{w->mnuHomepage->text(), w->mnuEMail->text(), QStringLiteral("-"),
                                  w->mnuUeber->text()}));
}

TEST_F(Toolbar, EndButtonEndsTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    w->show();
    EXPECT_EXIT(w->PicBut_click(2), testing::ExitedWithCode(0), "");
}
