#include "NumberText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace numtext {
namespace {

// A positive number as 0.<digits> x 10^pointPos. Empty digits mean zero.
struct Decimal
{
    std::string digits;
    int pointPos = 0;
};

// The magnitude (> 0, finite) rounded to `significant` digits. to_chars is
// exact and, unlike printf, ignores the C locale the Qt application installs.
Decimal toDecimal(double magnitude, int significant)
{
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, magnitude,
                                      std::chars_format::scientific, significant - 1);
    Decimal d;
    const char* p = buf;
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    }
    int exponent = 0;
    if (p != result.ptr)
        std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, result.ptr, exponent);
    d.pointPos = exponent + 1;
    return d;
}

// Keeps the first `keep` digits, rounding a half away from zero. A carry out of
// the leading digit adds a digit in front and moves the point.
void roundTo(Decimal& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
        d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.pointPos;
    } else {
        ++d.digits[static_cast<std::size_t>(i)];
    }
}

std::string exponentText(int exponent)
{
    std::string s(1, exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        s.push_back('0');
    s += std::to_string(magnitude);
    return s;
}

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    Decimal d;
    if (value != 0.0) {
        d = toDecimal(std::fabs(value), 15);
        roundTo(d, d.pointPos + decimals);
    }
    std::string s;
    if (d.digits.empty()) {
        s = "0." + std::string(static_cast<std::size_t>(decimals), '0');
    } else {
        // The digits of round(|value| * 10^decimals), then the point put back.
        s = d.digits;
        s.resize(static_cast<std::size_t>(d.pointPos + decimals), '0');
        if (s.size() < static_cast<std::size_t>(decimals) + 1)
            s.insert(0, static_cast<std::size_t>(decimals) + 1 - s.size(), '0');
        s.insert(s.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    // A negative value keeps its sign even where it rounds to zero ("-0.0").
    if (value < 0.0)
        s.insert(0, 1, '-');
    return QString::fromLatin1(s);
}

QString scientific(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0.00E+00");
    Decimal d = toDecimal(std::fabs(value), 15);
    roundTo(d, 3);
    std::string s;
    if (value < 0.0)
        s.push_back('-');
    s.push_back(d.digits[0]);
    s.push_back('.');
    s.append(d.digits, 1, 2);
    s.push_back('E');
    s += exponentText(d.pointPos - 1);
    return QString::fromLatin1(s);
}

QString plain(double value, int significant)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    Decimal d = toDecimal(std::fabs(value), significant);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();

    std::string s;
    if (value < 0.0)
        s.push_back('-');
    const int count = static_cast<int>(d.digits.size());
    const int exponent = d.pointPos - 1;
    if (exponent >= -4 && exponent <= 14) {
        if (d.pointPos <= 0) {
            s += "0.";
            s.append(static_cast<std::size_t>(-d.pointPos), '0');
            s += d.digits;
        } else if (d.pointPos >= count) {
            s += d.digits;
            s.append(static_cast<std::size_t>(d.pointPos - count), '0');
        } else {
            s.append(d.digits, 0, static_cast<std::size_t>(d.pointPos));
            s.push_back('.');
            s.append(d.digits, static_cast<std::size_t>(d.pointPos));
        }
    } else {
        s.push_back(d.digits[0]);
        if (count > 1) {
            s.push_back('.');
            s.append(d.digits, 1);
        }
        s.push_back('E');
        s += exponentText(exponent);
    }
    return QString::fromLatin1(s);
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

struct NumberReading
{
    double value = 0.0;
    bool beyondRange = false;
};

// The number at the start of `text`. Beyond the largest double no value can
// be formed: the result is then +/-DBL_MAX with `beyondRange` set.
NumberReading readNumberAtStart(QStringView text)
{
    // Every double's exact decimal expansion has at most 767 significant
    // digits, so past this many only "is anything non-zero left?" can change
    // the rounding; that is kept as one extra digit.
    constexpr std::size_t maxDigits = 800;

    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // The mantissa as 0.<digits> x 10^pointPos, leading zeros dropped.
    std::string digits;
    bool dropped = false;
    std::int64_t pointPos = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        if (digits.empty() && c == u'0') {
            if (seenPoint)
                --pointPos;
            continue;
        }
        if (!seenPoint)
            ++pointPos;
        if (digits.size() < maxDigits)
            digits.push_back(static_cast<char>(c));
        else if (c != u'0')
            dropped = true;
    }
    if (!anyDigit)
        return {};

    std::int64_t exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            negativeExponent = text[j] == u'-';
            ++j;
        }
        // Saturates: any exponent this large already means overflow or zero.
        for (; j < n && isDigit(text[j].unicode()); ++j) {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[j].unicode() - u'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    if (digits.empty())
        return {};
    const std::int64_t total = pointPos + exponent;
    const NumberReading beyondRange{negative ? -DBL_MAX : DBL_MAX, true};
    if (total > 310) // at least 1e309
        return beyondRange;
    if (total < -330) // below half the smallest subnormal
        return {};
    if (dropped)
        digits.push_back('1');

    // An integer mantissa needs no decimal point, so strtod cannot be misled by
    // the locale's decimal separator.
    const std::string source =
        digits + 'e' + std::to_string(total - static_cast<std::int64_t>(digits.size()));
    const double result = std::strtod(source.c_str(), nullptr);
    if (!std::isfinite(result))
        return beyondRange;
    if (result == 0.0)
        return {};
    return {negative ? -result : result, false};
}

} // namespace

QString format(double value, QStringView pattern)
{
    if (pattern == u"0.0")
        return fixed(value, 1);
    if (pattern == u"0.00")
        return fixed(value, 2);
    if (pattern == u"Scientific" || pattern == u"scientific")
        return scientific(value);
    return toText(value);
}

QString toText(double value)
{
    return plain(value, 15);
}

QString toText(float value)
{
    return plain(static_cast<double>(value), 7);
}

double numberAtStart(QStringView text)
{
    return readNumberAtStart(text).value;
}

std::optional<double> formedNumberAtStart(QStringView text)
{
    const NumberReading reading = readNumberAtStart(text);
    if (reading.beyondRange)
        return std::nullopt;
    return reading.value;
}

QString characterOf(int code)
{
    // Windows-1252 at 128..159; the unassigned codes keep their own value.
    static constexpr char16_t windows1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    if (code < 0 || code > 255)
        return {};
    const char16_t c = (code >= 128 && code < 160) ? windows1252[code - 128]
                                                   : static_cast<char16_t>(code);
    return QString(QChar(c));
}

} // namespace numtext
