// Val and the conversions, and the 16-bit arithmetic: no crash and no
// undefined behaviour on any input, and the results keep their rules.
#include "FuzzSupport.h"
#include "runtime/Numbers.h"
#include "runtime/VbError.h"

#include <algorithm>
#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>

namespace {

// Runs f and reports whether it threw rt::VbError; any other exception passes through and ends the
// run as a finding.
template <typename F> bool raises(F&& f)
{
    try {
        f();
        return false;
    } catch (const rt::VbError&) {
        return true;
    }
}

// CInt and CLng must round to the nearest whole number with ties going to the even one: 2.5 gives
// 2 and 3.5 gives 4. CInt may raise only on NaN or outside [-32768.5, 32767.5): 32767.5 rounds to
// the even 32768, which does not fit, while -32768.5 rounds to -32768, which does.
void checkRounding(double d)
{
    int16_t i = 0;
    if (!raises([&] { i = rt::CInt(d); })) {
        FUZZ_CHECK(std::fabs(i - d) <= 0.5);
        if (std::fabs(i - d) == 0.5)
            FUZZ_CHECK(i % 2 == 0);
    } else {
        FUZZ_CHECK(std::isnan(d) || d < -32768.5 || d >= 32767.5);
    }
    int32_t l = 0;
    if (!raises([&] { l = rt::CLng(d); })) {
        FUZZ_CHECK(std::fabs(l - d) <= 0.5);
        if (std::fabs(l - d) == 0.5)
            FUZZ_CHECK(l % 2 == 0);
    }
    // Int is floor, not truncation: Int(-2.5) must be -3.
    if (std::isfinite(d))
        FUZZ_CHECK(rt::Int(d) == std::floor(d));
}

// Results are worked out in 32 bits, where no int16 sum, difference or product can overflow, and
// then compared with the int16 range. For example, 32767 + 1 = 32768 must raise.
void checkArithmetic(int16_t a, int16_t b)
{
    auto in16 = [](int32_t v) { return v >= -32768 && v <= 32767; };
    const int32_t sum = a + b, difference = a - b, product = a * b;
    int16_t r = 0;
    // The operation raises exactly when the true result does not fit; when it fits, r must equal
    // it.
    FUZZ_CHECK(raises([&] { r = rt::Add16(a, b); }) != in16(sum));
    FUZZ_CHECK(!in16(sum) || r == sum);
    FUZZ_CHECK(raises([&] { r = rt::Sub16(a, b); }) != in16(difference));
    FUZZ_CHECK(!in16(difference) || r == difference);
    FUZZ_CHECK(raises([&] { r = rt::Mul16(a, b); }) != in16(product));
    FUZZ_CHECK(!in16(product) || r == product);
}

// Integer division fails on a zero divisor and on INT32_MIN / -1, whose quotient does not fit.
// Otherwise it truncates as C++ does, so -7 / 2 = -3. FDiv may raise only on a zero divisor or a
// quotient that overflows to infinity.
void checkDivision(int32_t a, int32_t b, double x, double y)
{
    int32_t q = 0;
    const bool bad = b == 0 || (a == std::numeric_limits<int32_t>::min() && b == -1);
    FUZZ_CHECK(raises([&] { q = rt::IntDiv(a, b); }) == bad);
    FUZZ_CHECK(bad || q == a / b);
    double f = 0;
    if (!raises([&] { f = rt::FDiv(x, y); }))
        FUZZ_CHECK(y != 0.0 && (std::isnan(f) || f == x / y));
    else
        FUZZ_CHECK(y == 0.0 || std::isinf(x / y));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const double d = in.ConsumeFloatingPoint<double>();
    const auto a = in.ConsumeIntegral<int16_t>();
    const auto b = in.ConsumeIntegral<int16_t>();
    const auto la = in.ConsumeIntegral<int32_t>();
    const auto lb = in.ConsumeIntegral<int32_t>();
    const double x = in.ConsumeFloatingPoint<double>();
    const double y = in.ConsumeFloatingPoint<double>();
    // x is used as a rounding input too, so the division operand also goes through CInt and CLng.
    checkRounding(d);
    checkRounding(x);
    checkArithmetic(a, b);
    checkDivision(la, lb, x, y);

    // A number written out is read back as itself.
    if (d == 0.0 || (std::fabs(d) > 1e-300 && std::fabs(d) < 1e300)) {
        // Seventeen significant digits write any double exactly, so Val must give back the same
        // value; only zero and magnitudes between 1e-300 and 1e300 are checked.
        double back = 0;
        FUZZ_CHECK(!raises([&] { back = rt::Val(QString::number(d, 'g', 17)); }));
        FUZZ_CHECK(back == d);
    }

    // Any text: an error is allowed, a crash is not.
    const std::vector<uint8_t> rest = in.ConsumeRemainingBytes<uint8_t>();
    // The same bytes are read as Latin-1, one character per byte, and as UTF-16, lone surrogates
    // included.
    const QString asLatin1 =
        QString::fromLatin1(reinterpret_cast<const char*>(rest.data()), static_cast<qsizetype>(rest.size()));
    const QString asUtf16 = fuzz::utf16(rest.data(), rest.size());
    for (const QString& text : {asLatin1, asUtf16}) {
        double v = 0;
        const bool valRaised = raises([&] { v = rt::Val(text); });
        double t = 0;
        // True when every whitespace in the text is a space, tab or LF; a text with any other
        // whitespace, such as CR, is left out of the comparison.
        const bool onlyBlanksValSkips = std::all_of(text.begin(), text.end(), [](QChar c) {
            return !c.isSpace() || c == u' ' || c == u'\t' || c == u'\n';
        });
        // When TextToNumber accepts such a text, Val must accept it too and agree. NaN needs its
        // own test because NaN != NaN.
        if (!raises([&] { t = rt::TextToNumber(text); }) && onlyBlanksValSkips) {
            // A whole number text reads the same either way.
            FUZZ_CHECK(!valRaised);
            FUZZ_CHECK(t == v || (std::isnan(t) && std::isnan(v)));
        }
        // TextToInt16 is only run for crashes; raising is allowed.
        int16_t i = 0;
        (void)raises([&] { i = rt::TextToInt16(text); });
    }
    return 0;
}
