/*
 * Pins what VariantChangeType yields for pairs of source value and target kind. Convert runs one
 * conversion and turns its outcome into a string, the shown value or a word for the error, so that
 * numbers, objects and by-reference VARIANTs are checked with the same comparison. The in-place
 * case calls the function directly, since there source and target are one variable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/script_object.h"

namespace {

NJSVariant OnDay(double date) {
    return NJSVariant().SetDouble(date, VT_DATE);
}

// A status other than overflow and mismatch becomes failure, so the word does not tell which one
// it was. The target is checked on the way: a failed conversion must leave it empty.
std::string Convert(const VARIANT& source, VARTYPE kind) {
    nwf::NComVariant target;
    const HRESULT status = VariantChangeType(&target, &source, 0, kind);
    if (status == S_OK) return Show(target);
    EXPECT_EQ(target.vt, VT_EMPTY);
    return status == DISP_E_OVERFLOW ? "overflow" : status == DISP_E_TYPEMISMATCH ? "mismatch" : "failure";
}

TEST(ChangeType, KeepsThePlatformsRules) {
    // A VT_DATE counts days from 1899-12-30. 45351.75 has 18 hours in its fraction; -1.25 is one
    // day back and then 0.25 forward, so 06:00 on the 29th and not 18:00 on the 28th. VT_CY counts
    // ten-thousandths: 25000 is 2.5.
    const std::tuple<NJSVariant, VARTYPE, const char*> cases[] = {
        // Halves go to the even neighbour, and the range is tested after rounding.
        {R8(0.5), VT_I4, "i4 0"},
        {R8(1.5), VT_I4, "i4 2"},
        {R8(-2.5), VT_I4, "i4 -2"},
        {R8(-2147483648.5), VT_I4, "i4 -2147483648"},
        {R8(2147483647.5), VT_I4, "overflow"},
        {R8(std::nan("")), VT_I4, "overflow"},
        {R8(9223372036854775808.0), VT_I8, "overflow"},
        {I4(-1), VT_UI4, "overflow"},
        {R8(1e39), VT_R4, "overflow"},
        {R8(3e6), VT_DATE, "overflow"},
        {Tagged(VT_CY, 25000), VT_R8, "r8 2.5"},

        {Boolean(true), VT_I4, "i4 -1"},
        {Boolean(true), VT_BSTR, "text -1"},
        {R8(0.1), VT_BOOL, "bool -1"},
        {String(u"fALSE"), VT_BOOL, "bool 0"},
        {String(u"2"), VT_BOOL, "bool -1"},
        {String(u"yes"), VT_BOOL, "mismatch"},

        {String(u" -1.5e1 "), VT_I4, "i4 -15"},
        {String(u"&HFF"), VT_I4, "i4 255"},
        {String(u"1e999"), VT_R8, "overflow"},
        {String(u"12x"), VT_I4, "mismatch"},
        {String(u"--1"), VT_I4, "mismatch"},
        {String(u"nan"), VT_R8, "mismatch"},
        {String(u""), VT_R8, "mismatch"},
        {R8(0.1 + 0.2), VT_BSTR, "text 0.3"},
        {R8(1e20), VT_BSTR, "text 1E+20"},
        {R4(0.1F), VT_BSTR, "text 0.1"},
        {Tagged(VT_I8, INT64_MIN), VT_BSTR, "text -9223372036854775808"},

        {OnDay(45351.75), VT_BSTR, "text 2024-02-29 18:00:00"},
        {OnDay(-1.25), VT_BSTR, "text 1899-12-29 06:00:00"},
        {String(u"1900-01-01 12:00"), VT_DATE, "date 2.5"},
        {String(u"2023-02-29"), VT_DATE, "mismatch"},

        {{}, VT_I4, "i4 0"},
        {{}, VT_BSTR, "text "},
        {Tagged(VT_NULL), VT_I4, "mismatch"},
        {Tagged(VT_NULL), VT_BSTR, "mismatch"},
        {Tagged(VT_ERROR, 5), VT_BSTR, "mismatch"},
        {{}, VT_UNKNOWN, "mismatch"},
        {I4(1), VT_DISPATCH, "mismatch"},
        {String(u"x"), VT_UNKNOWN, "mismatch"},
    };
    for (const auto& [source, kind, expected] : cases) {
        EXPECT_EQ(Convert(source, kind), expected) << Show(source) << " to " << kind;
    }
}

TEST(ChangeType, AsksAnObjectForTheOtherInterface) {
    FakeObject object;
    EXPECT_EQ(Convert(Dispatch(object), VT_UNKNOWN), "unknown");
    EXPECT_EQ(Convert(Dispatch(object), VT_I4), "mismatch");
    NJSVariant unknown;
    unknown.AttachUnknown(object.HandOut());
    // The fake does not answer for IDispatch yet, and a refused query is neither overflow nor
    // mismatch.
    EXPECT_EQ(Convert(unknown, VT_DISPATCH), "failure");
    object.Answers(IDispatch::kIid);
    EXPECT_EQ(Convert(unknown, VT_DISPATCH), "object");
}

TEST(ChangeType, FollowsAReferenceAndWorksInPlace) {
    nwf::NComVariant text;
    String(u"12").DetachToVariant(&text);
    VARIANT reference = IntegerVariant(0, VT_BYREF | VT_VARIANT);
    reference.pvarVal = &text;
    EXPECT_EQ(Convert(reference, VT_I4), "i4 12");
    reference.pvarVal = &reference;
    // The VARIANT points to itself, so following references until a plain value comes would never
    // end.
    EXPECT_EQ(Convert(reference, VT_I4), "failure");

    // The string has to be read before the result takes its place, and freed after that.
    EXPECT_EQ(VariantChangeType(&text, &text, 0, VT_R8), S_OK);
    EXPECT_EQ(Show(text), "r8 12");
}

}  // namespace
