/*
 * Breaks a protocol into printer lines: first at each kCrLf, then at blanks into pieces of at most
 * kMaxWords characters, with the rest of an overlong line continued on indented lines.
 */
#include "errors/PrintWrap.h"

#include "errors/Protocol.h"

namespace errors {

namespace {
constexpr qsizetype kMaxWords = 73;
constexpr qsizetype kContinuationIndent = 20;
} // namespace

QStringList wrapForPrinter(const QString& protocol)
{
    QStringList printed;
    // The added break makes the last line end like the others, and the trailing blank ends the
    // last word.
    QString rest = protocol + kCrLf;
    for (qsizetype end = rest.indexOf(kCrLf); end >= 0; end = rest.indexOf(kCrLf)) {
        QString line = rest.left(end) + u' ';
        rest.remove(0, end + kCrLf.size());

        QString out;
        qsizetype n = 0;
        for (qsizetype blank = line.indexOf(u' '); blank >= 0; blank = line.indexOf(u' ')) {
            const QString word = line.left(blank + 1);
            line.remove(0, blank + 1);
            n += word.size();
            // For words of 40 and 40 characters, 80 exceeds 73, so the first goes out and the
            // second starts a line after 20 blanks; the indent is not counted.
            if (n > kMaxWords) {
                if (!out.isEmpty()) {
                    printed << out;
                    out = QString(kContinuationIndent, u' ');
                }
                n = word.size();
            }
            out += word;
        }
        if (!out.isEmpty())
            printed << out;
    }
    return printed;
}

} // namespace errors
