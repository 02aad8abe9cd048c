/*
 * Compiles a pattern, formats a value with it and compares the text, with separate words for a
 * pattern that does not compile and a value that does not format.
 */
#include <gtest/gtest.h>

#include "platform/cmn.h"
#include "tests/support/script_object.h"

namespace {

std::string Formatted(const char16_t* text, const VARIANT& value) {
    NumberFormat* compiled = nullptr;
    _XNFCompile(text, &compiled, nullptr);
    // The status of the compile call is not looked at; a null pointer tells of the refusal.
    const NumberFormatPtr format(compiled);
    if (!format) return "no format";
    Bstr shown;
    return Succeeded(_XNFFormatEx2(&value, 0, compiled, shown.Receive(), nullptr, nullptr)) ? Narrow(shown.View())
                                                                                            : "no number";
}

TEST(NumberFormats, PatternsAndLiterals) {
    EXPECT_EQ(Formatted(u"$#,##0.00", R8(-1234567.891)), "-$1,234,567.89");
    EXPECT_EQ(Formatted(u"000", I4(7)), "007");
    EXPECT_EQ(Formatted(u"#.0#", R8(0.5)), ".5");
    EXPECT_EQ(Formatted(u"0.0%", R8(0.256)), "25.6%");
    // The backslash and the quotes mark literals, General formats the number, and _) leaves one
    // blank.
    EXPECT_EQ(Formatted(u"\\xGeneral\" kg\"_)", R8(1.25)), "x1.25 kg ");
    EXPECT_EQ(Formatted(u"0", Boolean(true)), "no number");
    for (const char16_t* text : {u"yyyy", u"0;0", u"0 0", u"\"open"}) EXPECT_EQ(Formatted(text, I4(1)), "no format");
}

}  // namespace
