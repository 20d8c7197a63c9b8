#include "lang/Allgemein.h"

#include "lang/Globals.h"
#include "platform/IniReader.h"
#include "platform/TempPath.h"
#include "runtime/Trap.h"

namespace lang {

namespace {
const QString kModule = QStringLiteral("Allgemein");
} // namespace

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
    t(50080,
      [&] { stored = platform::readIniString(QStringLiteral("Lang"), key, buffer, buffer, 255, LangFile); });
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
    t(50080, [&] { buffer = platform::tempPath(); });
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
