/*
 * Shows numbers through compiled patterns and looks up theme colours. Compiling splits a pattern
 * into a number layout with literals before and after it, and the caller holds the result until it
 * is released. Formatting converts the value to a double, scales it, lays out its digits without a
 * sign and puts the literals around them. The colour lookup is independent of this.
 */
#include "platform/cmn.h"

#include <QRegularExpression>
#include <cmath>

struct NumberFormat {
    QString prefix;
    QString suffix;
    double scale = 1;
    bool showsNumber = false;
    bool isGeneral = false;
    bool isGrouped = false;
    int wholeDigits = 0;  // at least so many
    int decimals = 0;
    int optionalDecimals = 0;
};

namespace {

constexpr LCID kEnglishLocale = 0x409;
constexpr int kGeneralDigits = 11;

// For "#,##0.0#" this gives grouping, one whole digit and two decimals, one of them optional.
void SetPattern(NumberFormat& format, const QString& pattern) {
    const QString whole = pattern.section(u'.', 0, 0);
    const QString fraction = pattern.section(u'.', 1);
    format.showsNumber = true;
    format.isGeneral = pattern == u"General";
    format.isGrouped = whole.contains(u',');
    format.wholeDigits = whole.count(u'0');
    format.decimals = fraction.size();
    format.optionalDecimals = fraction.count(u'#');
}

bool Parse(const QString& text, NumberFormat& format) {
    const QRegularExpression token(R"re((?<number>General|[#0][#0,]*(\.0*#*)?)|"(?<quoted>[^"]*)"|\\(?<escaped>.))re"
                                   R"re(|(?<space>_.)|(?<sign>[-+$%():/ ]))re");
    for (int position = 0; position < text.size();) {
        const auto match =
            token.match(text, position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        // The match is anchored at the position, so a character that starts no token fails the
        // whole format instead of being skipped.
        if (!match.hasMatch()) return false;
        position = match.capturedEnd();
        if (match.capturedLength("number") != 0) {
            // A format has room for one number, so a second one is refused.
            if (format.showsNumber) return false;
            SetPattern(format, match.captured("number"));
            continue;
        }
        // The sign scales and is still kept as a literal: "0%" shows 0.25 as "25%". A quoted or
        // escaped percent sign is only a literal.
        if (match.captured("sign") == u"%") format.scale *= 100;
        (format.showsNumber ? format.suffix : format.prefix) +=
            match.capturedLength("space") != 0 ? QStringLiteral(" ") : match.captured(match.lastCapturedIndex());
    }
    return true;
}

// With "#,##0.0#", 1234.5 is first written as "1234.50", then grouped to "1,234" and trimmed to
// "1,234.5".
QString Digits(const NumberFormat& format, double magnitude) {
    if (format.isGeneral) return QString::number(magnitude, 'G', kGeneralDigits);
    const QString plain = QString::number(magnitude, 'f', format.decimals);
    QString whole = plain.section(u'.', 0, 0);
    QString fraction = plain.section(u'.', 1);

    // A lone zero is dropped and comes back only as padding: 0.5 is ".50" under "#.00" but "0.50"
    // under "0.00".
    if (whole == u"0") whole.clear();
    whole = whole.rightJustified(format.wholeDigits, u'0');
    // Working from the right keeps the remaining places valid after an insertion. Padding zeros
    // are grouped too.
    for (int place = whole.size() - 3; format.isGrouped && place > 0; place -= 3) whole.insert(place, u',');
    while (fraction.size() > format.decimals - format.optionalDecimals && fraction.endsWith(u'0')) fraction.chop(1);
    // The pattern decides on the point, not the digits left, so "0.#" shows 5 as "5.".
    return format.decimals != 0 ? whole + u'.' + fraction : whole;
}

}  // namespace

HRESULT _XNFCompile(const char16_t* text, NumberFormat** format, void* /*reserved*/) {
    if (!format) return E_POINTER;
    // Owned here until parsing succeeds, so a failed parse frees it.
    auto compiled = std::make_unique<NumberFormat>();
    *format = text && Parse(QString::fromUtf16(text), *compiled) ? compiled.release() : nullptr;
    return *format ? S_OK : E_INVALIDARG;
}

HRESULT _XNFFormatEx2(const VARIANT* value, int32_t /*mode*/, NumberFormat* format, BSTR* text,
                      NumberFormatState* /*state*/, const NumberFormatSettings* /*settings*/) {
    if (!value || !format || !text) return E_POINTER;
    *text = nullptr;
    VARIANT number{};
    // An empty value would convert to 0 and a true boolean to -1, so both are refused beforehand.
    const bool isNumber = kScalarKinds.Contains(value->vt) && value->vt != VT_EMPTY && value->vt != VT_BOOL;
    if (!isNumber || Failed(VariantChangeType(&number, value, 0, VT_R8))) return DISP_E_TYPEMISMATCH;
    const double magnitude = std::abs(number.dblVal) * format->scale;
    // Scaling can overflow as well: 1e308 under "0%" is no longer finite.
    if (!std::isfinite(magnitude)) return DISP_E_OVERFLOW;

    // The minus goes before the prefix, so -5 under "$0" is "-$5".
    const QString shown = (number.dblVal < 0 ? "-" : "") + format->prefix +
                          (format->showsNumber ? Digits(*format, magnitude) : QString()) + format->suffix;
    *text = SysAllocString(shown.toStdU16String().c_str());
    return *text ? S_OK : E_OUTOFMEMORY;
}

void _XNFRelease(NumberFormat* format) {
    delete format;
}

LCID _get_locale_id() {
    return kEnglishLocale;
}

// A negative index wraps to a huge one, which the bounds check in toRgb turns into an invalid
// colour.
drawing::Color::Color(int32_t schemeIndex, bool /*flag*/) : schemeIndex_(static_cast<size_t>(schemeIndex)) {}

QColor drawing::Color::toRgb(const SchemeColorInterpreter& interpreter) const {
    return schemeIndex_ < interpreter.colors.size() ? QColor::fromRgba(interpreter.colors[schemeIndex_]) : QColor();
}
