// The four protocol buttons on the shown dialog, and how failures of theirs
// are told without closing the dialog.
#include "DialogDriver.h"
#include "ReporterFixture.h"
#include "errors/PrintWrap.h"
#include "support/FakePrinter.h"

#include <QClipboard>
#include <QDir>
#include <QStandardPaths>

namespace {

using ProtocolButtons = ReporterFixture;

// One report; `step` runs on the shown dialog, which must still be open
// afterwards, then "ignore" answers it.
void withDialog(DialogDriver& driver, const std::function<void(errors::FltDesk&)>& step)
{
    // Every protocol button must leave the dialog open, so this is checked before Ignore answers
    // the report.
    driver.then([step](errors::FltDesk& d) {
        step(d);
        EXPECT_TRUE(d.isVisible()) << "a protocol button closed the dialog";
        DialogDriver::pressContinue(d, rt::AnswerIgnore);
    });
    int16_t target = 0;
    int afterwards = 0;
    alwaysFails(target, afterwards);
}

// The protocol of the one report so far, from the log: the log holds it and
// one more CR LF (the clock stands still in these tests).
QString loggedProtocol(const QByteArray& log)
{
    // The log must end in two CR LF pairs, the protocol's own and one more; cutting the last two
    // bytes leaves exactly the protocol.
    EXPECT_TRUE(log.endsWith("\r\n\r\n"));
    return QString::fromLatin1(log.left(log.size() - 2));
}

// The start of the usual notice, used to show that it comes back after a failed print.
const QString kNotice = QStringLiteral("There is a problem.");

TEST_F(ProtocolButtons, PrintSendsTheWrappedProtocolAsOneDocument)
{
    FakePrinter printer;
    DialogDriver driver;
    withDialog(driver, [](errors::FltDesk& d) { DialogDriver::pressProtocol(d, 0); });
    const QString protocol = loggedProtocol(readFile(QStringLiteral("Numivo.EPT")));
    const QStringList expected = errors::wrapForPrinter(protocol);
    // The fake printer must have received exactly the wrapped logged protocol, which for this
    // report is 21 lines.
    EXPECT_EQ(QStringList(printer.textLines.begin(), printer.textLines.end()), expected);
    EXPECT_EQ(expected.size(), 21);
    // All of the lines go out as one document, and that document is closed afterwards.
    EXPECT_EQ(printer.documentsSent, 1);
    EXPECT_FALSE(printer.documentOpen());
}

TEST_F(ProtocolButtons, PrintWithoutAPrinterTellsWhereTheFileWent)
{
    FakePrinter printer;
    // With a file path set, the comment must quote that path in single quotes.
    printer.fileInsteadOfPaper = QStringLiteral("/home/u/Documents/Numivo.pdf");
    DialogDriver driver;
    withDialog(driver, [](errors::FltDesk& d) {
        DialogDriver::pressProtocol(d, 0);
        const QString told = DialogDriver::text(d, QStringLiteral("lblComment"));
        EXPECT_TRUE(told.contains(QStringLiteral("'/home/u/Documents/Numivo.pdf'"))) << told.toStdString();
    });
    EXPECT_EQ(printer.documentsSent, 1);
}

TEST_F(ProtocolButtons, FailedPrintIsToldInOneLineAndTheDialogStaysOpen)
{
    FakePrinter printer;
    // Ending the document fails, so the document is killed, never sent, and the failure is told on
    // one line with error 482.
    printer.failEndDoc = true;
    DialogDriver driver;
    withDialog(driver, [](errors::FltDesk& d) {
        DialogDriver::pressProtocol(d, 0);
        const QString told = DialogDriver::text(d, QStringLiteral("lblComment"));
        EXPECT_TRUE(told.startsWith(QStringLiteral("Drucken fehlgeschlagen (482 Printer error)")))
            << told.toStdString();
        EXPECT_FALSE(told.contains(u'\n'));
    });
    EXPECT_EQ(printer.documentsKilled, 1);
    EXPECT_EQ(printer.documentsSent, 0);
    // The next report shows the notice again.
    printer.failEndDoc = false;
    withDialog(driver, [](errors::FltDesk& d) {
        EXPECT_TRUE(DialogDriver::text(d, QStringLiteral("lblComment")).startsWith(kNotice));
    });
}

TEST_F(ProtocolButtons, SavingTwiceAndAnsweringNoKeepsTheFirstFile)
{
    // The messages show the path with native separators, so the expected path is converted the
    // same way.
    const QString path = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Numivo.ERR")));
    DialogDriver driver;
    withDialog(driver, [&](errors::FltDesk& d) {
        DialogDriver::pressProtocol(d, 1);
        // The clock moves between the two saves, so a replaced file would differ; answering No to
        // the overwrite question keeps the first file.
        setClock(QDateTime(QDate(2027, 2, 3), QTime(4, 5, 6))); // the second save would differ
        msgBoxAnswer = platform::MbResultNo;
        DialogDriver::pressProtocol(d, 1);
    });
    // The saved file holds the protocol and one more CR LF, like the log.
    const QByteArray saved = readFile(QStringLiteral("Numivo.ERR"));
    // Only one report has been logged, so the saved file must equal the log byte for byte.
    EXPECT_EQ(saved, readFile(QStringLiteral("Numivo.EPT")));

    // The first save is confirmed with an OK box, and the second asks Yes or No about overwriting.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].prompt, QStringLiteral("Das Fehlerprotokoll wurde in die Datei '") + path +
                                      QStringLiteral("' geschrieben !"));
    EXPECT_EQ(messages[0].style, platform::MbOkOnly);
    EXPECT_EQ(messages[0].title, QStringLiteral("Numivo"));
    EXPECT_EQ(messages[1].prompt,
              QStringLiteral("Vorhandene Datei '") + path + QStringLiteral("' überschreiben ?"));
    EXPECT_EQ(messages[1].style, platform::MbYesNo);
    EXPECT_EQ(messages[1].title, QStringLiteral("Numivo"));

    // Yes replaces it.
    msgBoxAnswer = platform::MbResultYes;
    withDialog(driver, [](errors::FltDesk& d) { DialogDriver::pressProtocol(d, 1); });
    // Two more messages arrive, the overwrite question and then the confirmation of the save.
    EXPECT_EQ(messages.size(), 4u);
    const QByteArray replaced = readFile(QStringLiteral("Numivo.ERR"));
    // The time from the moved clock shows that the file was rewritten, and a single heading shows
    // that nothing was appended.
    EXPECT_TRUE(replaced.contains("Datum/Uhrzeit:\t02-03-2027 / 04:05:06\r\n"));
    EXPECT_EQ(replaced.count("F E H L E R"), 1);
    // Only the log and the saved file remain, so replacing the file left no temporary file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no leftovers
}

TEST_F(ProtocolButtons, SaveGoesToTheUserDataFolderWhenTheProgramFolderTakesNoFiles)
{
    // Once the program folder refuses files, the save is expected in the application's writable
    // data folder.
    programFolderTakesNoFiles();
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString saved = QDir(fallback).filePath(QStringLiteral("Numivo.ERR"));
    // An earlier file left there would trigger the overwrite question and add a second message.
    QFile::remove(saved);

    DialogDriver driver;
    withDialog(driver, [](errors::FltDesk& d) { DialogDriver::pressProtocol(d, 1); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, QStringLiteral("Das Fehlerprotokoll wurde in die Datei '") +
                                      QDir::toNativeSeparators(saved) + QStringLiteral("' geschrieben !"));
    EXPECT_TRUE(QFile::exists(saved));
    QFile::remove(saved);
    // The log ends up in the fallback folder too, so it is removed along with the saved file.
    QFile::remove(QDir(fallback).filePath(QStringLiteral("Numivo.EPT")));
}

TEST_F(ProtocolButtons, EMailTellsPutsTheProtocolOnTheClipboardAndOpensTheMailProgram)
{
    DialogDriver driver;
    withDialog(driver, [](errors::FltDesk& d) { DialogDriver::pressProtocol(d, 2); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt,
              QStringLiteral(
                  "Es wird jetzt Ihr Standard-Email-Programm aufgerufen. Die Fehlerbeschreibung sowie das "
                  "Fehlerprotokoll\r\n"
                  "wurden zu Ihrer Bequemlichkeit in die Zwischenablage kopiert.\r\n"
                  "\r\n"
                  "Bitte fügen Sie den Inhalt der Zwischenablage in Ihre Email ein, indem Sie in Ihrem "
                  "Email-Programm\r\n"
                  "die Tasten [Strg] und [Einfg] gleichzeitig betätigen. Alternativ können Sie den Inhalt "
                  "in die EMail\r\n"
                  "einfügen, indem Sie den Befehl 'Einfügen' aus dem Menü 'Bearbeiten' ausführen."));
    EXPECT_EQ(messages[0].style, platform::MbOkOnly);
    EXPECT_EQ(messages[0].title, QStringLiteral("Numivo"));
    // The clipboard holds exactly the logged protocol, and the one target opened is a mailto
    // address built from the support address.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), loggedProtocol(readFile(QStringLiteral("Numivo.EPT"))));
    EXPECT_EQ(shellTargets, std::vector<QString>{QStringLiteral("mailto:support@numivo.example")});
}

TEST_F(ProtocolButtons, WebPutsTheProtocolOnTheClipboardAndOpensTheHomePage)
{
    // The clipboard is filled beforehand, so the check below proves that the web button replaced
    // its text.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    DialogDriver driver;
    withDialog(driver, [](errors::FltDesk& d) { DialogDriver::pressProtocol(d, 3); });
    // Unlike the email button, the web button shows no message box.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), loggedProtocol(readFile(QStringLiteral("Numivo.EPT"))));
    EXPECT_EQ(shellTargets, std::vector<QString>{QStringLiteral("https://numivo.example/")});
}

TEST_F(ProtocolButtons, ShellThatOpensNothingIsToldWithTheAddress)
{
    // With the shell opening nothing, the comment must tell the address that could not be opened,
    // and the dialog stays open for the next button.
    shellAnswer = false;
    DialogDriver driver;
    withDialog(driver, [](errors::FltDesk& d) {
        DialogDriver::pressProtocol(d, 2);
        EXPECT_TRUE(DialogDriver::text(d, QStringLiteral("lblComment"))
                        .contains(QStringLiteral("support@numivo.example")));
        DialogDriver::pressProtocol(d, 3);
        EXPECT_TRUE(DialogDriver::text(d, QStringLiteral("lblComment"))
                        .contains(QStringLiteral("https://numivo.example/")));
    });
    // Both buttons still tried the shell, once each.
    EXPECT_EQ(shellTargets.size(), 2u);
}

} // namespace
