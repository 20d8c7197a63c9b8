// The 8-bit text of the program's files.
#include "runtime/Ansi.h"

#include <gtest/gtest.h>

namespace {

TEST(Ansi, EncodesWindows1252)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    for (const Case& c : std::vector<Case>{
             {QStringLiteral("Modul:\tfrmEuro\r\n"), QByteArray("Modul:\tfrmEuro\r\n")},
             {QStringLiteral("\u00FCberschreiben \u00C4\u00D6\u00DC\u00DF"),
              QByteArray("\xFC"
                         "berschreiben \xC4\xD6\xDC\xDF")},
             {QStringLiteral("\u20AC \u201EDatei\u201C \u2013 \u2026"), QByteArray("\x80 \x84"
                                                                                   "Datei\x93 \x96 \x85")},
             {QStringLiteral("\u03A9 \U0001F600"), QByteArray("? ?")},
         })
        EXPECT_EQ(rt::toAnsi(c.text), c.bytes) << c.text.toStdString();
}

TEST(Ansi, EveryByteSurvivesTheRoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(rt::toAnsi(rt::fromAnsi(all)), all);
    EXPECT_EQ(rt::fromAnsi("\x80\x9F"), QStringLiteral("\u20AC\u0178"));
}

} // namespace
