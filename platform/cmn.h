// The office common library: number formats and theme colours.
#pragma once

#include <QColor>
#include <array>
#include <memory>

#include "platform/automation.h"

struct NumberFormat;

// All zero for every call.
struct NumberFormatState {
    uint64_t words[3] = {};
};
static_assert(sizeof(NumberFormatState) == 24);

struct NumberFormatSettings {
    int32_t option;
    uint32_t flags;
    uint32_t languageId;
    uint32_t reserved = 0;
};
static_assert(sizeof(NumberFormatSettings) == 16);

extern "C" {

// Writes null for a format that does not compile. Modelled are one number, "General" or a pattern such as "#,##0.0#",
// and the literals around it: signs, "%", quoted text, "\x" for x and "_x" for a space.
DIVOZAZU_API HRESULT _XNFCompile(const char16_t* text, NumberFormat** format, void* reserved);
// Fails for a value that is no number. The caller frees the text.
DIVOZAZU_API HRESULT _XNFFormatEx2(const VARIANT* value, int32_t mode, NumberFormat* format, BSTR* text,
                                   NumberFormatState* state, const NumberFormatSettings* settings);
DIVOZAZU_API void _XNFRelease(NumberFormat* format);
DIVOZAZU_API LCID _get_locale_id();
}

struct NumberFormatReleaser {
    void operator()(NumberFormat* format) const { _XNFRelease(format); }
};
using NumberFormatPtr = std::unique_ptr<NumberFormat, NumberFormatReleaser>;

namespace drawing {

// A theme's colours by scheme index.
struct SchemeColorInterpreter {
    std::array<QRgb, 16> colors{};
};

class DIVOZAZU_API Color {
public:
    // The flag makes no difference to the colours that are modelled.
    Color(int32_t schemeIndex, bool flag);

    // Invalid for an index that no scheme has.
    QColor toRgb(const SchemeColorInterpreter& interpreter) const;

private:
    size_t schemeIndex_;
};

}  // namespace drawing
