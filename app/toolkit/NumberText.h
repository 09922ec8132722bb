#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Numbers shown to and read from the user. Everything here is locale
// independent: the program always writes and reads "." as the decimal point,
// whatever the system language is.
namespace numtext {

// Formats a value with one of the program's display patterns:
//   "0.0", "0.00"  one or two decimals, at least one digit before the point.
//                  All integer digits are printed (1e20 gives 21 digits).
//   "Scientific", "scientific"
//                  mantissa with two decimals, "E", exponent sign, at least two
//                  exponent digits: 4.59e7 gives "4.59E+07", 1e100 "1.00E+100".
// Any other pattern falls back to toText(value).
//
// Rounding works on the value's 15-significant-digit decimal form, not on the
// binary value, and a half goes away from zero; so what the user reads as
// 0.15 or 1.005 rounds the way they expect ("0.2", "1.01"), and -2.25 gives
// "-2.3". A mantissa that rounds up to 10 carries into the exponent
// (9.995e7 gives "1.00E+08"). In "0.0" and "0.00" a negative value keeps its
// minus sign even when it rounds to zero (-0.04 gives "-0.0"); zero itself, of
// either sign, has none.
// NaN and infinity should never reach the display; if one does, it is shown as
// zero in the requested pattern, so a broken value cannot produce a label like
// "inf" or a 300-digit string.
QString format(double value, QStringView pattern);

// Plain conversion: the value rounded to 15 significant digits, written with as
// few digits as possible (no trailing zeros, no trailing point). Plain decimal
// notation for 1e-4 <= |value| < 1e15 (judged after rounding), otherwise E
// notation with an exponent sign and at least two exponent digits:
// 59.104 -> "59.104", 4.59e7 -> "45900000", 0.00001 -> "1E-05",
// 3.3e23 -> "3.3E+23". Zero (of either sign) is "0"; NaN and infinity give "0".
QString toText(double value);

// The same for a single-precision value, with 7 significant digits, so the
// float's binary noise does not show: 1.025f -> "1.025", 4878.0f -> "4878".
QString toText(float value);

// Reads the number at the start of a text: leading blanks and tabs are
// skipped, then an optional single sign, digits with at most one ".", and an
// optional exponent ("E" or "e", optional sign, at least one digit; without a
// digit the number ends before the "E"). The first character that cannot
// continue the number ends it; no digit at all gives 0. So "2,5" -> 2,
// "abc" -> 0, ".5" -> 0.5, "1e" -> 1, and spellings like "inf", "nan" or
// "0x1A" give 0 (the last reads "0" and stops at "x").
// The result is always finite: beyond the largest double it saturates to
// +/-DBL_MAX, below the smallest it becomes 0. Negative zero is returned as 0.
// Texts of any length, including thousands of digits, are read correctly
// rounded.
double numberAtStart(QStringView text);

// The same reading, telling a number beyond the largest double apart: no value
// can be formed for "1e400" or "-1e999", so they give no value, where
// numberAtStart saturates them. Every other text gives the value numberAtStart
// reads (0 for "abc" or "1e-400").
std::optional<double> formedNumberAtStart(QStringView text);

// The character of a code 0..255 in the Windows-1252 character set (Latin-1
// except 128..159, where it has the euro sign, typographic quotes, dashes and
// so on; its five unassigned codes there give the C1 control of the same
// value). 176 -> degree sign, 67 -> "C", 13 -> carriage return.
// Any other code gives an empty text.
QString characterOf(int code);

} // namespace numtext
