// The printer's word-wrap of a protocol.
#include "errors/PrintWrap.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a name shown when the row fails, the protocol to wrap, and the lines that
// should be printed.
struct WrapCase {
    const char* what;
    QString protocol;
    QStringList printed;
};

QString blanks(int n)
{
    return QString(n, u' ');
}

TEST(PrintWrap, Table)
{
    // The protocol's separator, 70 dashes, fits on a line as a single word.
    const QString separator(70, u'-');
    // With ten blanks of indentation a 62-character word still fits, while 63 breaks after the
    // indentation and continues behind 20 blanks; every printed line ends in a blank, and a single
    // blank line closes the print.
    const std::vector<WrapCase> cases{
        {"separator: one word of 70 dashes and its blank", separator + "\r\n", {separator + " ", " "}},
        {"indentation blanks count as one-character words",
         blanks(10) + "Modul:\tfrmEuro\r\n",
         {blanks(10) + "Modul:\tfrmEuro ", " "}},
        {"words of exactly 73 characters stay on one line",
         blanks(10) + QString(62, u'x') + "\r\n",
         {blanks(10) + QString(62, u'x') + " ", " "}},
        {"one more character breaks after the indentation",
         blanks(10) + QString(63, u'x') + "\r\n",
         {blanks(10), blanks(20) + QString(63, u'x') + " ", " "}},
        {"a long description continues at 20 blanks",
         blanks(10) +
             "Fehler-Nr / error :\t482 (Printer error while sending the page to the print service queue)\r\n",
         {blanks(10) + "Fehler-Nr / error :\t482 (Printer error while sending the page ",
          blanks(20) + "to the print service queue) ", " "}},
        {"a word longer than a line is never cut",
         "ab " + QString(100, u'y') + " cd\r\n",
         {"ab ", blanks(20) + QString(100, u'y') + " ", blanks(20) + "cd ", " "}},
        {"every protocol line, then a single-blank last line", "eins\r\nzwei\r\n", {"eins ", "zwei ", " "}},
        {"an empty protocol prints the blank line only", "", {" "}},
    };
    // The whole list of lines is compared for each row, and what names the row that failed.
    for (const WrapCase& c : cases)
        EXPECT_EQ(errors::wrapForPrinter(c.protocol), c.printed) << c.what;
}

} // namespace
