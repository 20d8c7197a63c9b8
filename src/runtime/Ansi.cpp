/*
 * Converts between QString and single-byte text. Code points below 0x80 and from 0xA0 to 0xFF keep
 * their value as the byte, while 0x80..0x9F goes through kHigh both ways.
 */
#include "runtime/Ansi.h"

#include <QList>

namespace rt {

namespace {
// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// decode to the control character of the same number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encodeOne(char32_t c)
{
    // A code point in 0x80..0x9F whose slot holds a character has no byte of its own and falls
    // through to '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c < 0xA0 && kHigh[c - 0x80] == 0))
        return static_cast<char>(static_cast<unsigned char>(c));
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] != 0 && kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}
} // namespace

QByteArray toAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character above 0xFFFF becomes a single '?'.
    for (const uint c : text.toUcs4())
        out += encodeOne(c);
    return out;
}

QString fromAnsi(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] != 0)
            out += QChar(kHigh[u - 0x80]);
        else
            out += QChar(static_cast<char16_t>(u));
    }
    return out;
}

} // namespace rt
