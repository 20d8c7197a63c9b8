#pragma once

#include <QString>
#include <cstdint>

// The number semantics the program is written in: conversions to whole
// numbers round halves to the even neighbour, 16-bit arithmetic overflows
// loudly, and dividing by zero is an error rather than infinity.
namespace rt {

// Rounds to the nearest whole number, halves to even; error 6 outside the range.
int16_t CInt(double value);
int32_t CLng(double value);

// Largest whole number not above value (Int(-0.3) is -1).
double Int(double value);

// Integer division truncating towards zero; error 11 for a zero divisor,
// error 6 when the quotient leaves the 32-bit range.
int32_t IntDiv(int32_t dividend, int32_t divisor);

// Floating-point division; error 11 for a zero divisor.
double FDiv(double dividend, double divisor);

// 16-bit arithmetic; error 6 when the result leaves -32768..32767.
int16_t Add16(int16_t a, int16_t b);
int16_t Sub16(int16_t a, int16_t b);
int16_t Mul16(int16_t a, int16_t b);

// The numeric value of a text: blanks, tabs and line feeds are skipped
// wherever they stand, the number is read from the start up to the first
// character that cannot continue it ("." point, E or D exponent, &H and &O
// prefixes), and a text that does not start with a number is 0.
double Val(const QString& text);

// Converts a whole text to a number, as assigning a text to a numeric
// variable does: blanks around it are allowed, anything else that is not
// part of the number raises error 13.
double TextToNumber(const QString& text);

// Text to a 16-bit whole number: TextToNumber, then CInt (errors 13 and 6).
int16_t TextToInt16(const QString& text);

} // namespace rt
