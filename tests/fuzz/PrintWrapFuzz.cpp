// The protocol's word wrap on any text: no word is lost, split or moved,
// and a line runs past 73 characters only when a single word does.
#include "FuzzSupport.h"
#include "errors/PrintWrap.h"

namespace {
QString withoutBlanks(QString s)
{
    return s.remove(u' ');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString protocol = fuzz::utf16(data, size);
    const QStringList lines = errors::wrapForPrinter(protocol);
    FUZZ_CHECK(lines.size() >= protocol.count(QStringLiteral("\r\n")) + 1);
    QString printed;
    for (const QString& line : lines) {
        FUZZ_CHECK(line.endsWith(u' '));
        const bool continuation = line.startsWith(QString(20, u' ')) && line.size() > 20;
        const QString body = continuation ? line.mid(20) : line;
        const bool oneWord = body.indexOf(u' ') == body.size() - 1;
        FUZZ_CHECK(body.size() <= 73 || oneWord);
        printed += line;
    }
    FUZZ_CHECK(withoutBlanks(printed) ==
               withoutBlanks(protocol.split(QStringLiteral("\r\n")).join(QString())));
    return 0;
}
