/*
 * Builds the error protocol's text from data alone. Lines of 70 dashes frame a title, the program
 * info, the error entries with the moment taken, the call stack and the system lines. Each heading
 * is the shared caption in upper case, and each entry is indented ten blanks with a tab between
 * title and value. The system lines come from an operating-system record whose additional text is
 * decoded from ANSI and cut at its first NUL.
 */
#include "errors/Protocol.h"

#include "platform/OsVersion.h"
#include "runtime/Ansi.h"

namespace errors {

namespace {

const QString kSeparator(70, u'-');
const QString kIndent(10, u' ');

QString entry(const QString& title, const QString& value)
{
    return kIndent + title + u'\t' + value;
}

} // namespace

SystemLines systemLines(const platform::OsVersionInfo& os)
{
    const QString additional =
        textBeforeNul(rt::fromAnsi(QByteArray(os.additional, static_cast<qsizetype>(sizeof(os.additional)))));
    return {platform::platformName(os.platformId),
            QString::number(os.major) + u'.' + QString::number(os.minor),
            QString::number(os.build & 0xFFFFu) + QStringLiteral("   ") + additional};
}

QString textBeforeNul(const QString& s)
{
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    return nul < 0 ? QString() : s.left(nul);
}

QString protocolText(const ProtocolData& data)
{
    QStringList lines;
    lines << kSeparator << QStringLiteral("F E H L E R P R O T O K O L L vom Faultdesk") << kSeparator;
    lines << QString::fromUtf8(kProgInfoCaption).toUpper() << kIndent + data.progInfo << kSeparator;
    lines << QString::fromUtf8(kErrorCaption).toUpper();
    for (size_t i = 0; i < kErrorTitles.size(); ++i)
        lines << entry(QString::fromUtf8(kErrorTitles[i]), data.error[i]);
    lines << entry(QStringLiteral("Datum/Uhrzeit:"),
                   data.when.date().toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" / ") +
                       data.when.time().toString(QStringLiteral("HH:mm:ss")));
    lines << kSeparator << QString::fromUtf8(kCallStackCaption).toUpper();
    for (const QString& call : data.callStack)
        lines << kIndent + call;
    lines << kSeparator << QStringLiteral("SYSTEMINFO:");
    lines << entry(QStringLiteral("Plattform:"), data.system.platform);
    lines << entry(QStringLiteral("Version:"), data.system.version);
    lines << entry(QStringLiteral("Build:"), data.system.build);
    lines << kSeparator;
    // join puts CR LF only between lines, so one more is added to end the last.
    return lines.join(kCrLf) + kCrLf;
}

} // namespace errors
