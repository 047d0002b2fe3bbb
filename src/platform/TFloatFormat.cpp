/*
 * Parses a display format once into a prefix, a suffix, a minimum count of integer digits, minimum
 * and maximum decimals, and a grouping flag. Format then expands each value to 15 significant
 * decimal digits with std::to_chars and rounds that digit string at the last shown decimal. It
 * assembles sign, prefix, grouped integer part, decimals and suffix in a stack buffer of UTF-16
 * units. An empty section, NaN or infinity goes to FormatGeneral, which prints the shortest
 * general form with the locale's minus and decimal symbols.
 */
#include "TFloatFormat.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr int kDigits = 15;

using Buffer = QVarLengthArray<char16_t, 128>;

// Copies the string's UTF-16 units as they are; no conversion takes place.
void Append(Buffer& out, const QString& s) { out.append(reinterpret_cast<const char16_t*>(s.utf16()), s.size()); }

// The separators count as placeholders so that a run such as "#,##0.00" is found as one span.
bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

// Literal text of a format with its quotes removed.
QString Literal(QStringView text) {
    // Characters of the other quote kind inside a quote are kept as text; an unclosed quote makes
    // the rest literal.
    QString out;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

TFloatFormat::TFloatFormat() : TFloatFormat(QString(), QLocale::c()) {}

TFloatFormat::TFloatFormat(const QString& format, const QLocale& locale)
    : decimal_(locale.decimalPoint()), group_(locale.groupSeparator()), minus_(locale.negativeSign()) {
    QStringView section(format);
    // The first ';' outside quotes ends the section that is used.
    QChar quote;
    // For "0.00;(0.00)" the scan stops at the ';' and only "0.00" is used; a ';' inside quotes
    // does not end the section.
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            section = section.left(i);
            break;
        }
    }
    // An empty first section, as in ";x", leaves general_ true, so Format uses the general form.
    if (section.isEmpty())
        return;
    general_ = false;

    qsizetype begin = 0;
    quote = QChar();
    // begin stops at the first placeholder outside quotes, so a quoted '0' in the prefix stays
    // literal.
    while (begin < section.size()) {
        const QChar c = section[begin];
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == u'\'' || c == u'"')
            quote = c;
        else if (IsPlaceholder(c))
            break;
        ++begin;
    }
    qsizetype end = begin;
    // Only the first contiguous run of placeholders is the number; everything after it is suffix
    // text. For "#,##0.00 TL" the suffix is " TL".
    while (end < section.size() && IsPlaceholder(section[end]))
        ++end;
    prefix_ = Literal(section.left(begin));
    suffix_ = Literal(section.mid(end));

    // Trace of "#,##0.0#": the ',' sets grouping_, the '0' before the point gives minInt_=1, "0#"
    // after the point gives maxDec_=2 and minDec_=1.
    bool afterPoint = false;
    for (QChar c : section.mid(begin, end - begin)) {
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            grouping_ = grouping_ || !afterPoint;
        } else if (afterPoint) {
            ++maxDec_;
            // minDec_ is the position of the last '0' after the point, so "0.#0" requires two
            // decimals.
            if (c == u'0')
                minDec_ = maxDec_;
        } else if (c == u'0') {
            ++minInt_;
        }
    }
}

QString TFloatFormat::Format(double value) const {
    if (general_ || !std::isfinite(value))
        return FormatGeneral(value);

    // 15 significant digits: d.dddddddddddddde±x
    char sci[40];
    // Precision 14 in scientific form yields exactly 15 significant digits; the sign is dropped
    // here and added back from value.
    const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, kDigits - 1);
    char digits[kDigits + 1];
    int nd = 0;
    const char* p = sci;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits[nd++] = *p;
    int exponent = 0;
    // The '+' is skipped because std::from_chars does not accept a leading plus sign.
    std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exponent);

    // Round at the last shown decimal, half away from zero on the decimal digits.
    const int keep = exponent + 1 + maxDec_;
    // With keep<0 the value is under a tenth of the last place and shows as zero. For 0.006 with
    // two decimals, keep is 0 and digits[0]='6' rounds up to "1" at exponent -2, giving 0.01.
    if (keep < 0) {
        nd = 0;
    } else if (keep < nd) {
        const bool up = digits[keep] >= '5';
        nd = keep;
        if (up) {
            int i = nd - 1;
            // The carry runs through nines. 9.996 with two decimals becomes "000", then a leading
            // '1' is inserted and the exponent grows, giving 10.00.
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                std::memmove(digits + 1, digits, static_cast<std::size_t>(nd));
                digits[0] = '1';
                ++nd;
                ++exponent;
            }
        }
    }
    // Positions outside the kept digits read as '0', so integer and decimal places can be indexed
    // directly from the exponent.
    const auto digitAt = [&](int pos) { return pos >= 0 && pos < nd ? digits[pos] : '0'; };

    // The sign is shown only if a nonzero digit survives rounding, so -0.001 with two decimals
    // prints "0.00" and not "-0.00".
    bool nonZero = false;
    for (int i = 0; i < nd; ++i)
        nonZero = nonZero || digits[i] != '0';

    // For values below 1, intDigits is 0 or negative; the loop then adds nothing and minInt_ alone
    // decides the zeros.
    const int intDigits = exponent + 1;
    // Integer digits without leading zeros, padded to the required minimum.
    char intPart[400];
    int ni = 0;
    for (int i = 0; i < intDigits; ++i) {
        const char c = digitAt(i);
        if (ni > 0 || c != '0')
            intPart[ni++] = c;
    }
    int fracLen = maxDec_;
    // Trailing zero decimals are trimmed down to minDec_. With "0.0#", the value 2.5 prints as
    // "2.5" and 2 prints as "2.0".
    while (fracLen > minDec_ && digitAt(intDigits + fracLen - 1) == '0')
        --fracLen;

    Buffer out;
    if (value < 0 && nonZero)
        Append(out, minus_);
    Append(out, prefix_);
    // Zeros are padded on the left up to minInt_. With "#.##", the value 0.5 prints as ".5"
    // because no integer digit is required.
    const int shownInt = ni > minInt_ ? ni : minInt_;
    for (int i = 0; i < shownInt; ++i) {
        const int fromRight = shownInt - i;
        const int src = i - (shownInt - ni);
        out.append(char16_t(src >= 0 ? intPart[src] : '0'));
        // A separator follows every digit whose count from the right is 4, 7, 10, and so on, so
        // 1234567 becomes 1,234,567.
        if (grouping_ && fromRight > 1 && fromRight % 3 == 1)
            Append(out, group_);
    }
    if (fracLen > 0) {
        Append(out, decimal_);
        for (int j = 0; j < fracLen; ++j)
            out.append(char16_t(digitAt(intDigits + j)));
    }
    Append(out, suffix_);
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

QString TFloatFormat::FormatGeneral(double value) const {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? minus_ + QStringLiteral("INF") : QStringLiteral("INF");
    char text[40];
    // General form with precision 15 chooses fixed or exponent notation the way printf's %g does,
    // dropping trailing zeros.
    const auto res = std::to_chars(text, text + sizeof text, value, std::chars_format::general, kDigits);
    Buffer out;
    for (const char* p = text; p < res.ptr; ++p) {
        if (*p == '-') {
            Append(out, minus_);
        } else if (*p == '.') {
            Append(out, decimal_);
        } else if (*p == 'e') {
            // "1e+20" -> "1E20", "1.5e-07" -> "1,5E-7"
            out.append(u'E');
            ++p;
            if (*p == '-')
                Append(out, minus_);
            // This skips the sign after 'e', whether it is '+' or '-'. Leading zeros of the
            // exponent are then dropped, but its last digit is kept.
            ++p;
            while (p < res.ptr - 1 && *p == '0')
                ++p;
            for (; p < res.ptr; ++p)
                out.append(char16_t(*p));
            break;
        } else {
            out.append(char16_t(*p));
        }
    }
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}
