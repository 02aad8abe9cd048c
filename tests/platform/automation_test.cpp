// Strings, VARIANTs and arrays. What they fail to free, the leak sanitizer reports.
#include <gtest/gtest.h>

#include "tests/support/script_object.h"

namespace {

using namespace std::literals;

TEST(Bstr, KeepsItsLengthBeforeItAndANulAfterIt) {
    const Bstr text(u"a\0b"sv);
    // A BSTR keeps its length in bytes just before its first character: three UTF-16 units make 6.
    // The NUL inside is text, not an end.
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(text.Get())[-1], 6U);
    EXPECT_EQ(text.View(), u"a\0b"sv);
    EXPECT_EQ(text.Get()[3], u'\0');
    EXPECT_EQ(SysStringLen(nullptr), 0U);
    // So many characters need 2^32 bytes, one more than the 32-bit length before the text can
    // hold.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000), nullptr);
}

TEST(Variant, ACopyOwnsItsStringAndItsReference) {
    FakeObject object;
    nwf::NComVariant copy;
    const NJSVariant text = String(u"a\0b"sv);
    ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(BstrView(copy.bstrVal), u"a\0b"sv);

    const NJSVariant held = Dispatch(object);
    ASSERT_EQ(VariantCopy(&copy, &held), S_OK);
    // One reference is the fake's own, one is held's and one is the copy's, which also had to free
    // its earlier string.
    EXPECT_EQ(object.References(), 3U);

    VARIANT reference = IntegerVariant(0, VT_BYREF | VT_DISPATCH);
    reference.byref = const_cast<IUnknown**>(&held.punkVal);
    ASSERT_EQ(VariantCopy(&copy, &reference), S_OK);
    // A by-reference kind is copied as a bare pointer without AddRef, and the copy's earlier
    // reference is released: 3 becomes 2.
    EXPECT_EQ(object.References(), 2U);
}

TEST(Variant, KindsThatAreNoAutomationKindsAreRefusedAndLeftAlone) {
    for (const int kind : {0x4000, 0x2000, 12, 15, 27, 31, 0x1003, 0x8001}) {
        VARIANT bad = IntegerVariant(7, static_cast<VARTYPE>(kind));
        VARIANT good = IntegerVariant(1);
        EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE) << kind;
        EXPECT_EQ(VariantCopy(&good, &bad), DISP_E_BADVARTYPE) << kind;
        EXPECT_EQ(VariantChangeType(&good, &bad, 0, VT_I4), DISP_E_BADVARTYPE) << kind;
        EXPECT_EQ(bad.vt, kind);
        // The source's kind has to be checked before the target is cleared, or the 1 would be
        // lost.
        EXPECT_EQ(Show(good), "i4 1");
    }
}

TEST(SafeArray, HasAnyRankAndBoundsAndItsFirstDimensionVariesFastest) {
    const SAFEARRAYBOUND bounds[] = {{2, 1}, {3, -1}, {4, 10}};
    const SafeArrayPtr array(SafeArrayCreate(VT_I4, 3, bounds));
    int32_t bound = 0;
    EXPECT_EQ((SafeArrayGetLBound(array.get(), 2, &bound), bound), -1);
    EXPECT_EQ((SafeArrayGetUBound(array.get(), 3, &bound), bound), 13);
    EXPECT_EQ(SafeArrayGetLBound(array.get(), 4, &bound), DISP_E_BADINDEX);

    const int32_t value = 42;
    ASSERT_EQ(SafeArrayPutElement(array.get(), std::array{2, 0, 11}.data(), &value), S_OK);
    // Less their lower bounds the indexes are 1, 1 and 1, and the steps are 1, 2 and 2 * 3 = 6:
    // element 9.
    EXPECT_EQ(static_cast<int32_t*>(array->pvData)[1 + 1 * 2 + 1 * 6], 42);
    // INT32_MIN less the lower bound 10 does not fit in 32 bits, so a plain subtraction would
    // overflow.
    for (const auto& outside : {std::array{0, 0, 10}, std::array{1, 2, 10}, std::array{1, 0, INT32_MIN}}) {
        EXPECT_EQ(SafeArrayPutElement(array.get(), outside.data(), &value), DISP_E_BADINDEX);
    }
}

TEST(SafeArray, OwnsItsElementsAndIsCopiedDeeply) {
    FakeObject object;
    const SAFEARRAYBOUND bounds[] = {{1, 1}, {2, 5}};
    SafeArrayPtr array(SafeArrayCreate(VT_VARIANT, 2, bounds));
    // Both go to the same place, so the second put has to free the first string.
    for (const NJSVariant& value : {String(u"replaced"), String(u"kept")}) {
        SafeArrayPutElement(array.get(), std::array{1, 5}.data(), &value);
    }
    const NJSVariant held = Dispatch(object);
    SafeArrayPutElement(array.get(), std::array{1, 6}.data(), &held);

    SAFEARRAY* made = nullptr;
    ASSERT_EQ(SafeArrayCopy(array.get(), &made), S_OK);
    const SafeArrayPtr copy(made);
    array.reset();
    // The original is gone; what remains is the fake's own reference, held's and that of the
    // copied element.
    EXPECT_EQ(object.References(), 3U);
    nwf::NComVariant element;
    ASSERT_EQ(SafeArrayGetElement(copy.get(), std::array{1, 5}.data(), &element), S_OK);
    EXPECT_EQ(Show(element), "text kept");
}

TEST(SafeArray, ALockedOneIsNotDestroyed) {
    nwf::NComVariant value;
    value.vt = VT_ARRAY | VT_R8;
    value.parray = SafeArrayCreateVector(VT_R8, 0, 1);
    SafeArrayLock(value.parray);
    // A refused clear leaves the array with value, so that it can be unlocked here and freed by
    // the destructor.
    EXPECT_EQ(VariantClear(&value), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnlock(value.parray), S_OK);
    EXPECT_EQ(SafeArrayUnlock(value.parray), E_UNEXPECTED);
}

TEST(SafeArray, ASizeThatOverflowsIsRefused) {
    // 2^16 four times over is 2^64 elements, which wraps to 0 in 64 bits and could pass for an
    // empty array.
    const SAFEARRAYBOUND huge[] = {{0x10000, 0}, {0x10000, 0}, {0x10000, 0}, {0x10000, 0}};
    EXPECT_EQ(SafeArrayCreate(VT_VARIANT, 4, huge), nullptr);
}

}  // namespace
