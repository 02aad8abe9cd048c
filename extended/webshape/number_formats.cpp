/*
 * Turns each value of a one-dimensional array into the text that a number format gives it.
 * FormatArrayWithNumberFormat compiles the format once and puts it with the settings into a
 * Formatter. FormatEach then walks the array and asks the Formatter for one text at a time; an
 * empty answer means that the original value is copied across instead.
 */
#include "extended/webshape/number_formats.h"

#include "platform/cmn.h"
#include "runtime/script_value.h"

namespace {

constexpr int32_t kStandardOption = 11;
constexpr uint32_t kFormatFlags = 8;

std::u16string_view WithoutOuterSpaces(std::u16string_view text) {
    while (text.starts_with(u' ')) text.remove_prefix(1);
    while (text.ends_with(u' ')) text.remove_suffix(1);
    return text;
}

struct Formatter {
    NumberFormat* format;
    int32_t mode;
    NumberFormatSettings settings;
    bool trims;

    // Empty for a value that is to stay as it is.
    NJSVariant TextOf(const VARIANT& value) const {
        NJSVariant result;
        if (value.vt == VT_BSTR) return result;
        Bstr text;
        NumberFormatState state;
        const HRESULT status = _XNFFormatEx2(&value, mode, format, text.Receive(), &state, &settings);
        // Text that comes out empty is treated like a failure, so the caller keeps the value
        // itself.
        if (Failed(status) || text.View().empty()) return result;
        const std::u16string_view shown(text.Get());
        result.SetString(trims ? WithoutOuterSpaces(shown) : shown);
        return result;
    }
};

SafeArrayPtr FormatEach(const SAFEARRAY* values, const Formatter& formatter) {
    const auto [count, lowerBound] = values->rgsabound[0];
    SafeArrayPtr texts(SafeArrayCreateVector(VT_VARIANT, lowerBound, count));
    // Indexes count from the array's own lower bound: with bound 1 and 3 elements they run 1, 2,
    // 3. The 64-bit offset can hold any unsigned 32-bit count.
    for (int64_t offset = 0; texts && offset < count; ++offset) {
        const auto index = static_cast<int32_t>(lowerBound + offset);
        nwf::NComVariant value;
        SafeArrayGetElement(values, &index, &value);
        const NJSVariant text = formatter.TextOf(value);
        SafeArrayPutElement(texts.get(), &index, text.vt == VT_EMPTY ? static_cast<const VARIANT*>(&value) : &text);
    }
    return texts;
}

}  // namespace

std::optional<SafeArrayPtr> FormatArrayWithNumberFormat(const SAFEARRAY* values, const char16_t* formatText,
                                                        int32_t mode, int32_t option) {
    if (!values || SafeArrayGetDim(values) != 1) return std::nullopt;
    if (!formatText) formatText = u"";
    NumberFormat* compiled = nullptr;
    _XNFCompile(formatText, &compiled, nullptr);
    const NumberFormatPtr format(compiled);
    if (!format) return std::nullopt;

    const NumberFormatSettings settings{option == kDefaultOption ? kStandardOption : option, kFormatFlags,
                                        static_cast<uint16_t>(_get_locale_id())};
    // A space at the end alone pads the number to line up in a column, which is of no use outside the sheet.
    const std::u16string_view pattern(formatText);
    // With the pattern "0 ", a shown "5 " is cut to "5"; with " 0 " the spaces stay, since the
    // pattern also starts with one.
    return FormatEach(values, {format.get(), mode, settings, pattern.ends_with(u' ') && !pattern.starts_with(u' ')});
}
