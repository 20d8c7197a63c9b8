/*
 * Checks the runtime's number rules: CInt and CLng round exact halves to the even neighbour and
 * raise overflow past their range, Int floors, IntDiv truncates, FDiv and the 16-bit operations
 * raise instead of wrapping or giving infinity, Val reads leniently while TextToInt16 is strict,
 * and the error table supplies the messages. Each failing call is wrapped in raisedError, whose
 * result is compared with the rt::Err constants.
 */
#include "runtime/Numbers.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"
#include "support/RaisedError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

// An empty out means the conversion must raise overflow instead of returning a value.
struct ConvCase {
    double in;
    std::optional<int32_t> out; // nullopt: overflow
};

// Only exact halves are tie-broken (2.4999 gives 2 and 2.5001 gives 3). The range check applies to
// the rounded value: 32767.4 rounds to 32767 and passes, 32767.5 rounds to 32768 and overflows,
// and -32768.5 rounds to the even -32768 and passes. NaN also counts as overflow.
TEST(NumbersTest, CIntRoundsHalvesToEvenAndOverflows)
{
    const ConvCase cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {267.5, 268},
        {266.5, 266},
        {32767.0, 32767},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.0, -32768},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {1e10, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        if (c.out) {
            EXPECT_EQ(rt::CInt(c.in), *c.out);
        } else {
            EXPECT_EQ(raisedError([&] { rt::CInt(c.in); }), rt::ErrOverflow);
        }
    }
}

// The same rule over the int32_t range: 2147483647.5 rounds up to the even 2147483648, which no
// longer fits.
TEST(NumbersTest, CLngRoundsHalvesToEvenAndOverflows)
{
    const ConvCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {2147483647.0, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.0, std::numeric_limits<int32_t>::min()},
        {-2147483649.0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        if (c.out) {
            EXPECT_EQ(rt::CLng(c.in), *c.out);
        } else {
            EXPECT_EQ(raisedError([&] { rt::CLng(c.in); }), rt::ErrOverflow);
        }
    }
}

// Flooring, not truncation: -0.3 gives -1 and -4.48 gives -5. The result stays a double.
TEST(NumbersTest, IntRoundsTowardsMinusInfinity)
{
    EXPECT_EQ(rt::Int(-0.3), -1.0);
    EXPECT_EQ(rt::Int(0.3), 0.0);
    EXPECT_EQ(rt::Int(-2.0), -2.0);
    EXPECT_EQ(rt::Int(4.48), 4.0);
    EXPECT_EQ(rt::Int(-4.48), -5.0);
}

TEST(NumbersTest, IntegerDivisionTruncatesAndRejectsZero)
{
    EXPECT_EQ(rt::IntDiv(267, 43), 6);
    EXPECT_EQ(rt::IntDiv(-7, 2), -3);
    EXPECT_EQ(rt::IntDiv(7, -2), -3);
    EXPECT_EQ(rt::IntDiv(0, 5), 0);
    EXPECT_EQ(raisedError([] { rt::IntDiv(5, 0); }), rt::ErrDivisionByZero);
    EXPECT_EQ(raisedError([] { rt::IntDiv(std::numeric_limits<int32_t>::min(), -1); }), rt::ErrOverflow);
}

// 0/0 is a division-by-zero error here, not NaN. 1e308 / 1e-308 would be 1e616, beyond double's
// range, so it raises overflow instead of returning infinity.
TEST(NumbersTest, FloatingDivisionByZeroIsAnError)
{
    EXPECT_DOUBLE_EQ(rt::FDiv(5.0, 287.0), 5.0 / 287.0);
    EXPECT_EQ(raisedError([] { rt::FDiv(5.0, 0.0); }), rt::ErrDivisionByZero);
    EXPECT_EQ(raisedError([] { rt::FDiv(0.0, 0.0); }), rt::ErrDivisionByZero);
    EXPECT_EQ(raisedError([] { rt::FDiv(1e308, 1e-308); }), rt::ErrOverflow);
}

// The range is -32768..32767. 32000 + 767 lands exactly on the top and 32000 + 768 overflows. -32
// * 1024 = -32768 reaches the bottom and is accepted.
TEST(NumbersTest, SixteenBitArithmeticOverflows)
{
    EXPECT_EQ(rt::Add16(32000, 767), 32767);
    EXPECT_EQ(raisedError([] { rt::Add16(32000, 768); }), rt::ErrOverflow);
    EXPECT_EQ(rt::Add16(3000, 139), 3139);
    EXPECT_EQ(raisedError([] { rt::Add16(32629, 139); }), rt::ErrOverflow);
    EXPECT_EQ(raisedError([] { rt::Sub16(-32768, 1); }), rt::ErrOverflow);
    EXPECT_EQ(rt::Mul16(3, 1000), 3000);
    EXPECT_EQ(raisedError([] { rt::Mul16(33, 1000); }), rt::ErrOverflow);
    EXPECT_EQ(rt::Mul16(-32, 1024), -32768);
}

// Blanks, tabs and newlines inside the number are skipped ("1 5" gives 15), but a carriage return
// ends it ("1\r5" gives 1). The first character that cannot continue the number also ends it: a
// comma, a second dot, or a letter. D acts as an exponent like E, and an incomplete exponent is
// dropped. &H and &O read hex and octal, and &HFFFF gives -1, not 65535. Text without a leading
// number gives 0.
TEST(NumbersTest, ValReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3", 3},     {" 2 ", 2},     {"1 5", 15},  {"4x", 4},        {"", 0},        {"x", 0},
        {"-2", -2},   {"2.5", 2.5},   {"3.5", 3.5}, {"10.5", 10.5},   {"\t1\n0", 10}, {"1e3", 1000},
        {"1D2", 100}, {"1E", 1},      {"1E+", 1},   {"2.5e-1", 0.25}, {".5", 0.5},    {"-.5", -0.5},
        {"+7", 7},    {"1.2.3", 1.2}, {"&H10", 16}, {"&hff", 255},    {"&HFFFF", -1}, {"&O17", 15},
        {"&H", 0},    {"&HG", 0},     {"&X1", 0},   {"- 3", -3},      {"1,5", 1},     {"abc", 0},
        {"100", 100}, {"1\r5", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(rt::Val(QString::fromUtf8(c.text)), c.value);
    }
    // Non-numeric text never fails here; only a value too large for a double raises overflow.
    EXPECT_EQ(raisedError([] { rt::Val(QStringLiteral("1e999")); }), rt::ErrOverflow);
}

// Unlike Val, surrounding blanks are allowed but inner blanks or trailing junk raise type
// mismatch. "2.5" gives 2, and a value outside int16_t raises overflow.
TEST(NumbersTest, TextToInt16AcceptsOnlyNumbers)
{
    EXPECT_EQ(rt::TextToInt16(QStringLiteral(" 1000")), 1000);
    EXPECT_EQ(rt::TextToInt16(QStringLiteral("0")), 0);
    EXPECT_EQ(rt::TextToInt16(QStringLiteral("-5 ")), -5);
    EXPECT_EQ(rt::TextToInt16(QStringLiteral("2.5")), 2);
    EXPECT_EQ(rt::TextToInt16(QStringLiteral("&H10")), 16);
    for (const char* bad : {"abc", "", "  ", "12x", "1 5", "-"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(raisedError([&] { rt::TextToInt16(QString::fromUtf8(bad)); }), rt::ErrTypeMismatch);
    }
    EXPECT_EQ(raisedError([] { rt::TextToInt16(QStringLiteral("40000")); }), rt::ErrOverflow);
}

TEST(NumbersTest, ErrorTableNamesTheClassicErrors)
{
    EXPECT_EQ(rt::errorDescription(6), QStringLiteral("Overflow"));
    EXPECT_EQ(rt::errorDescription(9), QStringLiteral("Subscript out of range"));
    EXPECT_EQ(rt::errorDescription(11), QStringLiteral("Division by zero"));
    EXPECT_EQ(rt::errorDescription(13), QStringLiteral("Type mismatch"));
    EXPECT_EQ(rt::errorDescription(53), QStringLiteral("File not found"));
    EXPECT_EQ(rt::errorDescription(62), QStringLiteral("Input past end of file"));
    EXPECT_EQ(rt::errorDescription(75), QStringLiteral("Path/File access error"));
    EXPECT_EQ(rt::errorDescription(482), QStringLiteral("Printer error"));
    EXPECT_EQ(rt::errorDescription(12345), QStringLiteral("Application-defined or object-defined error"));
    // rt::raise must throw; reaching FAIL means it returned.
    try {
        rt::raise(rt::ErrTypeMismatch);
        FAIL();
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), QStringLiteral("Type mismatch"));
    }
}

} // namespace
