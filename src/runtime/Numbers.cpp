/*
 * Implements the runtime's number rules: conversion of doubles to whole numbers with half-to-even
 * rounding and range checks, checked 16- and 32-bit arithmetic, division that raises instead of
 * giving infinity, and text parsing. Every failure goes through raise, so callers see errors 6, 11
 * or 13 as exceptions. Both text readers share parseNumber: Val strips blanks everywhere and keeps
 * whatever prefix was read, while TextToNumber trims only the ends and needs the whole text
 * consumed.
 */
#include "runtime/Numbers.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>

namespace rt {

namespace {

// Examples: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2; the caller's rounding mode is put back
// afterwards.
double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode; make sure it is the
    // default round-to-nearest-even whatever a library may have set.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return r;
}

template <typename T> T convert(double value)
{
    // NaN fails every comparison below, so it must be rejected here; an infinity lands outside any
    // range on its own.
    if (std::isnan(value))
        raise(ErrOverflow);
    const double r = roundHalfEven(value);
    // The rounded value is checked, not the input: CInt(32767.4) gives 32767, but CInt(32767.5)
    // rounds to the even 32768 and raises error 6.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        raise(ErrOverflow);
    return static_cast<T>(r);
}

int16_t checked16(int32_t v)
{
    // Callers compute in 32 bits, where two 16-bit operands cannot overflow (at most 32768 × 32768
    // = 2^30), and narrow here.
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        raise(ErrOverflow);
    return static_cast<int16_t>(v);
}

struct Parsed {
    double value = 0;
    qsizetype end = 0; // characters consumed
};

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// &H / &O literal: up to 4 digits is a 16-bit value, up to 8 hex (11 octal)
// digits a 32-bit one, both read as two's complement like the runtime does.
std::optional<Parsed> parseRadix(const QString& s, qsizetype pos)
{
    if (pos + 1 >= s.size() || s[pos] != u'&')
        return std::nullopt;
    const QChar kind = s[pos + 1].toUpper();
    int base = 0;
    if (kind == u'H')
        base = 16;
    else if (kind == u'O')
        base = 8;
    else
        return std::nullopt;
    qsizetype i = pos + 2;
    uint64_t acc = 0;
    int digits = 0;
    for (; i < s.size(); ++i) {
        const int d = digitValue(s[i]);
        if (d < 0 || d >= base)
            break;
        acc = acc * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        // Checked after every digit, so acc never leaves 64 bits: &H100000000 exceeds 0xFFFFFFFF
        // and raises error 6.
        if (acc > 0xFFFFFFFFull)
            raise(ErrOverflow);
        ++digits;
    }
    Parsed p;
    p.end = i;
    if (digits == 0)
        return p; // "&H" alone is 0
    // The width follows the value: up to 0xFFFF it is read as 16-bit two's complement, so &HFFFF
    // and &O177777 give -1, while &H10000 gives 65536 and &HFFFFFFFF gives -1 as 32 bits.
    if (acc <= 0xFFFFull)
        p.value = static_cast<int16_t>(static_cast<uint16_t>(acc));
    else
        p.value = static_cast<int32_t>(static_cast<uint32_t>(acc));
    return p;
}

// Longest prefix of s (without skipped blanks) that forms a decimal number.
Parsed parseDecimal(const QString& s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    Parsed p;
    if (digits == 0)
        return p;
    qsizetype numberEnd = i;
    if (i < n && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++expDigits;
        }
        // An exponent marker without digits still belongs to the number
        // ("1E" reads as 1), it just adds nothing.
        numberEnd = j;
        // Rebuilt with an E so a D exponent reads the same: "1.5D3" becomes "1.5E3", 1500, while
        // "1E" stays "1".
        QString text = s.left(i);
        if (expDigits > 0)
            text += u'E' + s.mid(i + 1, j - i - 1);
        p.value = text.toDouble();
        p.end = numberEnd;
    } else {
        p.value = s.left(numberEnd).toDouble();
        p.end = numberEnd;
    }
    if (std::isinf(p.value))
        raise(ErrOverflow);
    return p;
}

Parsed parseNumber(const QString& s)
{
    qsizetype i = 0;
    // A radix literal is only recognised at position 0; "&" followed by anything but H or O falls
    // to decimal, which reads 0.
    if (auto radix = parseRadix(s, i))
        return *radix;
    return parseDecimal(s);
}

} // namespace

int16_t CInt(double value)
{
    return convert<int16_t>(value);
}
int32_t CLng(double value)
{
    return convert<int32_t>(value);
}

double Int(double value)
{
    return std::floor(value);
}

int32_t IntDiv(int32_t dividend, int32_t divisor)
{
    if (divisor == 0)
        raise(ErrDivisionByZero);
    // The one quotient outside the 32-bit range: -2147483648 / -1 would be 2147483648.
    if (dividend == std::numeric_limits<int32_t>::min() && divisor == -1)
        raise(ErrOverflow);
    return dividend / divisor;
}

double FDiv(double dividend, double divisor)
{
    if (divisor == 0.0)
        raise(ErrDivisionByZero);
    const double q = dividend / divisor;
    if (std::isinf(q) && !std::isinf(dividend))
        raise(ErrOverflow);
    return q;
}

int16_t Add16(int16_t a, int16_t b)
{
    return checked16(int32_t{a} + int32_t{b});
}
int16_t Sub16(int16_t a, int16_t b)
{
    return checked16(int32_t{a} - int32_t{b});
}
int16_t Mul16(int16_t a, int16_t b)
{
    return checked16(int32_t{a} * int32_t{b});
}

double Val(const QString& text)
{
    QString s;
    s.reserve(text.size());
    // Blanks are removed anywhere, so "1 2" reads as 12 and "& H1F" as 31.
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;
    }
    return parseNumber(s).value;
}

double TextToNumber(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        raise(ErrTypeMismatch);
    const Parsed p = parseNumber(s);
    // The trimmed text must be consumed whole: "12abc" stops after 2 of 5 characters, and inner
    // blanks are not skipped, so "1 2" also raises error 13.
    if (p.end != s.size())
        raise(ErrTypeMismatch);
    return p.value;
}

int16_t TextToInt16(const QString& text)
{
    return CInt(TextToNumber(text));
}

} // namespace rt
