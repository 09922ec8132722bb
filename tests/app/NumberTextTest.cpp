/*
 * Checks the numtext text helpers against tables of inputs and expected results. format() handles
 * the patterns "0.0", "0.00" and "Scientific" or "scientific", and falls back to toText() for
 * anything else. toText() writes 15 significant digits for a double and 7 for a float, switching
 * to E notation outside a plain range. numberAtStart() reads the leading number of any text and
 * saturates instead of overflowing, while formedNumberAtStart() reports overflow as no value.
 * characterOf() maps a byte code to one character through Windows-1252.
 */
#include "toolkit/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// These check that non-finite input comes out as zero text, never as "inf" or "nan".
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(NumberTextFormat, PatternsRoundAHalfAwayFromZero)
{
    struct Case
    {
        double value;
        const char* pattern;
        const char* expected;
    };
    // Halves are rounded by their decimal text, not their binary value. For example, 0.15 is
    // stored slightly below 0.15, yet it gives "0.2". Pattern matching is exact: "SCIENTIFIC" and
    // "0.0 " with a trailing blank fall through to the plain conversion. In scientific form, a
    // carry out of the mantissa raises the exponent: 9.995e7 becomes 1.00E+08.
    static const Case cases[] = {
        // One decimal: the period and temperature labels.
        {365.25, "0.0", "365.3"},
        {-95.2, "0.0", "-95.2"},
        {-95.24, "0.0", "-95.2"},
        {7.0, "0.0", "7.0"},
        {0.0, "0.0", "0.0"},
        {0.3, "0.0", "0.3"},
        // Halves, including ones whose binary value lies just below the half.
        {0.05, "0.0", "0.1"},
        {0.15, "0.0", "0.2"},
        {2.25, "0.0", "2.3"},
        {-2.25, "0.0", "-2.3"},
        {0.0499, "0.0", "0.0"},
        // Carries into the integer part.
        {0.95, "0.0", "1.0"},
        {9.96, "0.0", "10.0"},
        {-9.96, "0.0", "-10.0"},
        {99.95, "0.0", "100.0"},
        // A negative value that rounds to zero keeps its sign; zero itself has none.
        {-0.04, "0.0", "-0.0"},
        {-0.0, "0.0", "0.0"},
        {-1e-300, "0.0", "-0.0"},
        // Large and tiny magnitudes.
        {1e20, "0.0", "100000000000000000000.0"},
        {-1.5e16, "0.0", "-15000000000000000.0"},
        {1e-300, "0.0", "0.0"},
        {std::numeric_limits<double>::denorm_min(), "0.0", "0.0"},
        // Two decimals: the day labels.
        {0.17, "0.00", "0.17"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1.005, "0.00", "1.01"},
        {0.995, "0.00", "1.00"},
        {-0.005, "0.00", "-0.01"},
        {-0.004, "0.00", "-0.00"},
        {-0.0, "0.00", "0.00"},
        {0.001, "0.00", "0.00"},
        {123456.789, "0.00", "123456.79"},
        {3.0, "0.00", "3.00"},
        // Scientific: the span label and the planet card.
        {4.59e7, "Scientific", "4.59E+07"},
        {9.18e7, "scientific", "9.18E+07"},
        {-4.59e7, "Scientific", "-4.59E+07"},
        {1.0, "Scientific", "1.00E+00"},
        {0.0, "Scientific", "0.00E+00"},
        {-0.0, "Scientific", "0.00E+00"},
        {1.2e-5, "Scientific", "1.20E-05"},
        {1e100, "Scientific", "1.00E+100"},
        {1.005, "Scientific", "1.01E+00"},
        {9.9949, "Scientific", "9.99E+00"},
        {9.995e7, "Scientific", "1.00E+08"},
        {-9.995e-7, "Scientific", "-1.00E-06"},
        {9.995e99, "Scientific", "1.00E+100"},
        {DBL_MAX, "Scientific", "1.80E+308"},
        {std::numeric_limits<double>::denorm_min(), "Scientific", "4.94E-324"},
        // Anything else is the plain conversion.
        {59.104, "", "59.104"},
        {59.104, "0", "59.104"},
        {59.104, "0.000", "59.104"},
        {59.104, "0.0 ", "59.104"},
        {4.59e7, "SCIENTIFIC", "45900000"},
        {3.3e23, "General", "3.3E+23"},
        // Non-finite values never show as "inf" or "nan".
        {nan, "0.0", "0.0"},
        {inf, "0.00", "0.00"},
        {-inf, "0.0", "0.0"},
        {nan, "Scientific", "0.00E+00"},
        {-inf, "scientific", "0.00E+00"},
        {inf, "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with \"" << c.pattern << '"');
        // Comparing std::string values makes a failure print both texts.
        EXPECT_EQ(numtext::format(c.value, QString::fromLatin1(c.pattern)).toStdString(),
                  c.expected);
    }
}

TEST(NumberTextToText, DoubleUsesFifteenDigitsAndENotationOutsidePlainRange)
{
    struct Case
    {
        double value;
        const char* expected;
    };
    // The plain range is judged after rounding to 15 digits. 999999999999999.9 rounds to 1E+15 and
    // so takes E notation. 0.0001 stays plain, while 0.00001 becomes 1E-05. The exponent always
    // has a sign and at least two digits.
    static const Case cases[] = {
        {59.104, "59.104"},
        {1.025, "1.025"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {4.59e7, "45900000"},
        // Binary noise beyond 15 digits disappears.
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        // Edges of the plain range, judged after rounding.
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        // Masses and other large or tiny magnitudes.
        {3.3e23, "3.3E+23"},
        {1e22, "1E+22"},
        {6.0495e24, "6.0495E+24"},
        {1.5e300, "1.5E+300"},
        {1e-100, "1E-100"},
        {DBL_MAX, "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {nan, "0"},
        {inf, "0"},
        {-inf, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(numtext::toText(c.value).toStdString(), c.expected);
    }
}

TEST(NumberTextToText, FloatUsesSevenDigits)
{
    struct Case
    {
        float value;
        const char* expected;
    };
    // 16777217.0f cannot be held as a float and becomes 16777216; seven significant digits then
    // give 16777220.
    static const Case cases[] = {
        {4878.0f, "4878"},
        {1.025f, "1.025"},
        {143800.0f, "143800"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, "0.3333333"},
        {16777217.0f, "16777220"},
        {3.3e23f, "3.3E+23"},
        {1e-5f, "1E-05"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::infinity(), "0"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(numtext::toText(c.value).toStdString(), c.expected);
    }
}

TEST(NumberTextNumberAtStart, ReadsTheLeadingNumberOfOddTexts)
{
    struct Case
    {
        const char* text;
        double expected;
    };
    // A comma ends the number, so "2,5" reads as 2. Only blanks and tabs are skipped in front. At
    // most one sign is allowed, directly before the digits. An 'e' counts only when digits follow
    // it, after an optional sign; otherwise the number ends before the 'e'. Overflow gives plus or
    // minus DBL_MAX, and underflow gives unsigned zero. The spellings strtod accepts for infinity,
    // NaN and hexadecimal give 0. "2e-324" gives 0 because it lies below half the smallest
    // subnormal.
    static const Case cases[] = {
        // What the user types into the speed box.
        {"2.5", 2.5},
        {"2,5", 2.0},
        {"1,5", 1.0},
        {"abc", 0.0},
        {"", 0.0},
        // Points.
        {".5", 0.5},
        {"5.", 5.0},
        {"1.2.3", 1.2},
        {".", 0.0},
        {"..5", 0.0},
        {"0.1", 0.1},
        {"007", 7.0},
        // Blanks and tabs are skipped only in front; anything else ends it.
        {"  12abc", 12.0},
        {"\t7", 7.0},
        {" \t -3.5x", -3.5},
        {"1 2", 1.0},
        {"\n5", 0.0},
        // Signs.
        {"+4", 4.0},
        {"-4", -4.0},
        {"-", 0.0},
        {"+", 0.0},
        {"-.", 0.0},
        {"--4", 0.0},
        {"+-4", 0.0},
        {"- 4", 0.0},
        {"-0", 0.0},
        {"-0.000", 0.0},
        // Exponents, with and without digits.
        {"1e3", 1000.0},
        {"1E3", 1000.0},
        {"1e+2", 100.0},
        {"2.5e-3", 0.0025},
        {"3.3E+23", 3.3e23},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1e-", 1.0},
        {"1e-x", 1.0},
        {"1e3.5", 1000.0},
        {"1e 3", 1.0},
        {"e5", 0.0},
        {".e5", 0.0},
        {"0e999999", 0.0},
        // Out of range: saturate, never infinity.
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1e-999", 0.0},
        {"-1e-999", 0.0},
        {"1e99999999999999999999", DBL_MAX},
        {"1e-99999999999999999999", 0.0},
        {"0.1e310", DBL_MAX},
        {"1.7976931348623157e308", DBL_MAX},
        {"1.8e308", DBL_MAX},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"2e-324", 0.0},
        {"-2e-324", 0.0},
        {"-4.9e-324", -std::numeric_limits<double>::denorm_min()},
        // Spellings strtod would accept.
        {"inf", 0.0},
        {"-inf", 0.0},
        {"Infinity", 0.0},
        {"nan", 0.0},
        {"NaN", 0.0},
        {"0x1A", 0.0},
        {"0x1p3", 0.0},
        {"&H10", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        const double result = numtext::numberAtStart(QString::fromLatin1(c.text));
        // EXPECT_EQ treats -0.0 as equal to 0.0, so negative zero is caught separately by checking
        // the sign bit.
        EXPECT_EQ(result, c.expected);
        EXPECT_FALSE(result == 0.0 && std::signbit(result)) << "negative zero";
    }
}

TEST(NumberTextNumberAtStart, TellsANumberBeyondRangeApartFromAValue)
{
    const std::string zeros(400, '0');
    // "1" followed by 400 zeros is 1e400, well past DBL_MAX. Each of these must give no value from
    // formedNumberAtStart().
    const std::string beyondRange[] = {
        "1e400", "-1e999", "1.8e308", "-1.8e308", "0.1e310", "1" + zeros, "-1" + zeros + "x",
        "1e99999999999999999999",
    };
    for (const std::string& text : beyondRange) {
        SCOPED_TRACE(text.substr(0, 30));
        const QString q = QString::fromLatin1(text);
        EXPECT_FALSE(numtext::formedNumberAtStart(q).has_value());
        EXPECT_EQ(std::fabs(numtext::numberAtStart(q)), DBL_MAX); // which still saturates
    }

    struct Case
    {
        const char* text;
        double expected;
    };
    // Underflow, text with no number at all, and a comma-cut number all still count as formed
    // values.
    const Case values[] = {
        {"1.7976931348623157e308", DBL_MAX},
        {"-1.7976931348623157e308", -DBL_MAX},
        {"1e-400", 0.0},
        {"-1e-400", 0.0},
        {"abc", 0.0},
        {"", 0.0},
        {"2,5", 2.0},
        {"-12.5e2", -1250.0},
    };
    for (const Case& c : values) {
        SCOPED_TRACE(c.text);
        const std::optional<double> formed = numtext::formedNumberAtStart(QString::fromLatin1(c.text));
        ASSERT_TRUE(formed.has_value());
        EXPECT_EQ(*formed, c.expected);
        EXPECT_FALSE(std::signbit(*formed) && *formed == 0.0) << "negative zero";
    }
}

TEST(NumberTextNumberAtStart, DigitsMeanOnlyAsciiDigits)
{
    // Arabic-Indic three and fullwidth five are digits to Unicode, not here.
    EXPECT_EQ(numtext::numberAtStart(u"\u0663"), 0.0);
    EXPECT_EQ(numtext::numberAtStart(u"\uFF15"), 0.0);
    // The fullwidth five ends the number after the ASCII 4.
    EXPECT_EQ(numtext::numberAtStart(u"4\uFF15"), 4.0);
}

TEST(NumberTextNumberAtStart, ReadsVeryLongDigitStrings)
{
    const std::string zeros(5000, '0');
    struct Case
    {
        std::string text;
        double expected;
    };
    // The exponent is adjusted by the digit position. "0." plus 5000 zeros and a 1 is 1e-5001;
    // with e5010 it becomes 1e9. Likewise 1e5000 times 1e-5002 gives 0.01. Leading zeros in an
    // exponent are ignored, so "1e" then 5000 zeros then "3" is 1000. 9007199254740993 lies
    // halfway between 2^53 and 2^53 + 2.
    const Case cases[] = {
        {"1" + zeros, DBL_MAX},
        {"-1" + zeros, -DBL_MAX},
        {"1" + std::string(300, '0'), 1e300},
        {zeros + "5", 5.0},
        {"0." + zeros + "1", 0.0},
        {"0." + zeros + "1e5010", 1e9},
        {"1" + zeros + "e-5002", 0.01},
        {"1e" + zeros + "3", 1000.0},
        {"3." + std::string(5000, '3'), 10.0 / 3.0},
        // Exactly halfway between two doubles rounds to even; any non-zero
        // digit far beyond the first hundreds still tips it upwards.
        {"9007199254740993." + zeros, 9007199254740992.0},
        {"9007199254740993." + zeros + "1", 9007199254740994.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.substr(0, 40) << "... (" << c.text.size()
                                        << " chars)");
        EXPECT_EQ(numtext::numberAtStart(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(NumberTextNumberAtStart, NoTextGivesANonFiniteNumberOrNegativeZero)
{
    // Every text of up to five characters from the characters that build or
    // break numbers.
    const char alphabet[] = {'0', '9', '.', 'e', '+', '-', ' ', 'x'};
    // With 8 characters and lengths 0 to 5, there are 1 + 8 + 64 + 512 + 4096 + 32768 = 37449
    // texts.
    constexpr int size = sizeof alphabet;
    int combinations = 1;
    // combinations starts at 1 for the empty text and is multiplied by 8 after each length.
    for (int length = 0; length <= 5; ++length, combinations *= size) {
        for (int n = 0; n < combinations; ++n) {
            QString text;
            // n is written in base 8, lowest digit first, so each n of a given length gives a
            // different text.
            for (int k = 0, rest = n; k < length; ++k, rest /= size)
                text += QLatin1Char(alphabet[rest % size]);
            const double result = numtext::numberAtStart(text);
            ASSERT_TRUE(std::isfinite(result)) << text.toStdString();
            ASSERT_FALSE(result == 0.0 && std::signbit(result)) << text.toStdString();
        }
    }
}

TEST(NumberTextNumberAtStart, ReadsBackWhatToTextWrites)
{
    // The smallest subnormal comes out as 4.94065645841247E-324. That 15-digit text still lies
    // nearest that subnormal, so it reads back to the same value.
    static const double values[] = {
        59.104, -0.5, 0.0001, 1e-5, 45900000.0, 3.3e23, 6.0495e24,
        -1.5e300, 1e-100, std::numeric_limits<double>::denorm_min(),
    };
    for (double value : values) {
        SCOPED_TRACE(testing::Message() << value);
        EXPECT_EQ(numtext::numberAtStart(numtext::toText(value)), value);
    }
}

TEST(NumberTextCharacterOf, MapsCodesAsWindows1252)
{
    struct Case
    {
        int code;
        char16_t expected;
    };
    // Codes 128 to 159 use Windows-1252's own characters. The unassigned codes 129 and 157 keep
    // their own code point, and codes from 160 up match Latin-1.
    static const Case cases[] = {
        {176, u'\u00B0'}, // degree sign
        {67, u'C'},
        {13, u'\r'},
        {0, u'\0'},
        {127, u'\u007F'},
        {128, u'\u20AC'}, // euro sign
        {129, u'\u0081'}, // unassigned in Windows-1252
        {150, u'\u2013'}, // en dash
        {157, u'\u009D'}, // unassigned
        {159, u'\u0178'}, // last Windows-1252 special
        {160, u'\u00A0'}, // Latin-1 again
        {233, u'\u00E9'},
        {255, u'\u00FF'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        const QString text = numtext::characterOf(c.code);
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text.at(0).unicode(), c.expected);
    }
}

TEST(NumberTextCharacterOf, CodesOutsideAByteGiveNothing)
{
    // 0x20AC is the euro sign's Unicode value, not its byte code, so it gives nothing like any
    // other code above 255.
    for (int code : {-1, 256, 0x20AC, std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        EXPECT_TRUE(numtext::characterOf(code).isEmpty());
    }
}

} // namespace
