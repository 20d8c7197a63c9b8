/*
 * Carries out the error report's protocol buttons, reporting every outcome through the
 * ActionNotices or message boxes. run dispatches by index and turns any escaping std::exception
 * into a failure notice. print wraps the text for the printer and drops the open document on
 * failure. save asks before overwriting and writes the file whole or not at all. mail and web stop
 * unless the protocol has arrived on the clipboard.
 */
#include "errors/ProtocolActions.h"

#include "errors/Contact.h"
#include "errors/PrintWrap.h"
#include "errors/Protocol.h"
#include "errors/ProtocolLog.h"
#include "platform/Desktop.h"
#include "printing/Printer.h"
#include "runtime/App.h"
#include "runtime/VbError.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace errors {

namespace {

QString errorText(const std::exception& e)
{
    // A VbError shows as its number, a blank and its description; any other exception shows its
    // what() text in the local 8-bit encoding.
    if (const auto* vb = dynamic_cast<const rt::VbError*>(&e))
        return QStringLiteral("%1 %2").arg(vb->number()).arg(vb->description());
    return QString::fromLocal8Bit(e.what());
}

} // namespace

void ProtocolActions::run(int16_t index, const QString& protocol)
{
    try {
        switch (index) {
        case 0:
            print(protocol);
            break;
        case 1:
            save(protocol);
            break;
        case 2:
            mail(protocol);
            break;
        case 3:
            web(protocol);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        notices_.showFailure(QStringLiteral("Die Aktion ist fehlgeschlagen (%1). / The action failed (%1).")
                                 .arg(errorText(e)));
    }
}

void ProtocolActions::print(const QString& protocol)
{
    const QStringList lines = wrapForPrinter(protocol);
    // Declared outside the try so the handler can tell whether a printer was reached.
    platform::Printer* printer = nullptr;
    try {
        printer = &platform::printer();
        for (const QString& line : lines)
            printer->printLine(line);
        printer->endDoc();
        // Without an installed printer the page went to a PDF file instead;
        // say where, or the user would wait for paper that never comes.
        if (const QString file = printer->documentFile(); !file.isEmpty())
            notices_.showNote(
                QStringLiteral("Kein Drucker: das Protokoll steht in der Datei '%1'. / No printer: the "
                               "protocol was written to '%1'.")
                    .arg(file));
    } catch (const std::exception& e) {
        // Only a printer that was reached and still has a document open is told to drop it.
        if (printer && printer->documentOpen())
            printer->killDoc();
        notices_.showFailure(
            QStringLiteral("Drucken fehlgeschlagen (%1) – bitte den Drucker prüfen oder das Protokoll "
                           "speichern. / Printing failed: please check the printer or save the protocol.")
                .arg(errorText(e)));
    }
}

void ProtocolActions::save(const QString& protocol)
{
    const QString path = savedProtocolPath();
    const QString shown = QDir::toNativeSeparators(path);
    // An empty path means no folder takes files; the native form of the path is used only in
    // messages.
    if (path.isEmpty()) {
        notices_.showFailure(
            QStringLiteral("Speichern fehlgeschlagen: kein beschreibbarer Ordner – bitte drucken Sie das "
                           "Protokoll. / Saving failed: no folder can be written; please print the "
                           "protocol."));
        return;
    }
    // An existing file is replaced only after a Yes; any other answer returns quietly.
    if (QFileInfo::exists(path) &&
        platform::msgBox(QStringLiteral("Vorhandene Datei '") + shown + QStringLiteral("' überschreiben ?"),
                         platform::MbYesNo, rt::app::title()) != platform::MbResultYes)
        return;

    // On failure writeProtocol puts the reason in `error`, noting when the old file is unchanged.
    if (QString error; !writeProtocol(path, protocol, error)) {
        notices_.showFailure(
            QStringLiteral("Speichern fehlgeschlagen: '%1' (%2) – bitte Speicherplatz und Rechte prüfen. / "
                           "Saving failed: please check disk space and permissions.")
                .arg(shown, error));
        return;
    }
    platform::msgBox(QStringLiteral("Das Fehlerprotokoll wurde in die Datei '") + shown +
                         QStringLiteral("' geschrieben !"),
                     platform::MbOkOnly, rt::app::title());
}

void ProtocolActions::mail(const QString& protocol)
{
    const QStringList message{
        QStringLiteral(
            "Es wird jetzt Ihr Standard-Email-Programm aufgerufen. Die Fehlerbeschreibung sowie das "
            "Fehlerprotokoll"),
        QStringLiteral("wurden zu Ihrer Bequemlichkeit in die Zwischenablage kopiert."),
        QString(),
        QStringLiteral("Bitte fügen Sie den Inhalt der Zwischenablage in Ihre Email ein, indem Sie in Ihrem "
                       "Email-Programm"),
        QStringLiteral(
            "die Tasten [Strg] und [Einfg] gleichzeitig betätigen. Alternativ können Sie den Inhalt in "
            "die EMail"),
        QStringLiteral("einfügen, indem Sie den Befehl 'Einfügen' aus dem Menü 'Bearbeiten' ausführen."),
    };
    // The explanation is shown before the clipboard is filled, even if filling it then fails.
    platform::msgBox(message.join(kCrLf), platform::MbOkOnly, rt::app::title());
    if (!putOnClipboard(protocol))
        return;
    // trimmed so blanks around the address stay out of the mailto link.
    const QString address = makerSupportAddress().trimmed();
    if (!platform::shellOpen(QStringLiteral("mailto:") + address))
        notices_.showFailure(
            QStringLiteral("Kein E-Mail-Programm gestartet – bitte senden Sie das Protokoll aus der "
                           "Zwischenablage an %1. / No e-mail program started: please send the protocol "
                           "from the clipboard to %1.")
                .arg(address));
}

void ProtocolActions::web(const QString& protocol)
{
    // On failure putOnClipboard has already told the user, so nothing more is shown.
    if (!putOnClipboard(protocol))
        return;
    const QString page = makerHomePage();
    if (!platform::shellOpen(page))
        notices_.showFailure(
            QStringLiteral("Die Homepage ließ sich nicht öffnen – bitte rufen Sie %1 im Browser auf; das "
                           "Protokoll liegt in der Zwischenablage. / The home page did not open: please "
                           "visit %1; the protocol is on the clipboard.")
                .arg(page));
}

bool ProtocolActions::putOnClipboard(const QString& protocol)
{
    // Cleared first so that old clipboard content cannot pass the check below.
    platform::clipboardClear();
    platform::clipboardSetText(protocol);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Reading the text back proves the copy: no clipboard, or different text, counts as a failure.
    if (clipboard && clipboard->text() == protocol)
        return true;
    notices_.showFailure(
        QStringLiteral("Die Zwischenablage ist nicht verfügbar – bitte speichern oder drucken Sie das "
                       "Protokoll. / The clipboard is not available: please save or print the protocol."));
    return false;
}

} // namespace errors
