#include "lang/Allgemein.h"

#include "lang/Globals.h"
#include "lang/LanguageTable.h"
#include "platform/IniReader.h"
#include "platform/TempPath.h"
#include "runtime/Trap.h"
#include "runtime/VbError.h"

namespace lang {

namespace {
const QString kModule = QStringLiteral("Allgemein");

// The language file that failed and was reported; its texts come from the
// embedded table for the rest of the run. One report, not one per text.
QString& unusableFile()
{
    static QString path;
    return path;
}
} // namespace

void setLanguageFileUsable(const QString& path, bool usable)
{
    if (!usable)
        unusableFile() = path;
    else if (unusableFile() == path)
        unusableFile().clear();
}

QString GetLang(int16_t id)
{
    rt::Trap t(kModule, QStringLiteral("GetLang"));
    QString result;
    QString buffer;
    QString key;
    int stored = 0;
    t(50060, [&] { buffer = QString(255, u' '); });
    t(50070, [&] {
        key = id < 0 ? QStringLiteral("-%1").arg(-int{id}, 4, 10, QLatin1Char('0'))
                     : QStringLiteral("%1").arg(int{id}, 4, 10, QLatin1Char('0'));
    });
    t(50080, [&] {
        const auto fromTable = [&] {
            stored = platform::readIniStringFrom(QStringLiteral("Lang"), key, buffer, buffer, 255,
                                                 languageTable());
        };
        if (!unusableFile().isEmpty() && unusableFile() == LangFile)
            return fromTable();
        try {
            stored = platform::readIniString(QStringLiteral("Lang"), key, buffer, buffer, 255, LangFile);
        } catch (const rt::VbError&) {
            // Reported once, below; whatever the answer, this text and every
            // later one come from the table.
            setLanguageFileUsable(LangFile, false);
            fromTable();
            result = buffer.left(stored);
            throw;
        }
    });
    t(50090, [&] { result = buffer.left(stored); });
    return result;
}

QString GetTempDir()
{
    rt::Trap t(kModule, QStringLiteral("GetTempDir"));
    QString result;
    QString buffer;
    t(50060, [&] { buffer = QString(256, QChar(u'\0')); });
    // The classic query fills a fixed buffer; here the folder is taken
    // whatever its length, so a long path never turns into a relative name.
    // On a shared computer the system's temporary folder is shared by every
    // user: the language file's fixed name goes into a folder of the user's
    // own, so no other user's file can stand in its way.
    t(50080, [&] { buffer = platform::privateTempPath(); });
    t(50090, [&] { result = TrimNull(buffer); });
    return result;
}

QString TrimNull(const QString& text)
{
    rt::Trap t(kModule, QStringLiteral("TrimNull"));
    QString result;
    qsizetype pos = -1;
    t(50070, [&] { pos = text.indexOf(QChar(u'\0')); });
    bool found = false;
    t(50080, [&] { found = pos >= 0; });
    if (found)
        t(50090, [&] { result = text.left(pos); });
    else
        t(50090, [&] { result = text; });
    return result;
}

} // namespace lang
