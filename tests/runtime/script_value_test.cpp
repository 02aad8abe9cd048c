/*
 * Checks what an NJSVariant does with its payload when it is copied, moved, overwritten, detached
 * or converted. Comparing string pointers shows whether text is shared or copied, and counting
 * deleter calls shows when an owned payload is freed. Refused operations are followed by a look at
 * the value, which must be unchanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/script_object.h"

namespace {

// A value of a kind that the owner keeps alive; `frees` counts the deleter's calls.
NJSVariant Owned(VARTYPE kind, int& frees) {
    NJSVariant value = Tagged(kind, 1);
    // The deleter is given the counter's address, not the payload, so `frees` has to outlive the
    // value and its copies.
    value.SetOwner(&frees, [](void* counter) { ++*static_cast<int*>(counter); });
    return value;
}

TEST(ScriptValue, AnOwnedStringIsSharedAndABorrowedOneIsCopied) {
    NJSVariant first = String(u"abc");
    const NJSVariant second = first;
    EXPECT_EQ(second.bstrVal, first.bstrVal);
    first.Clear();
    EXPECT_EQ(Show(second), "text abc");

    // Assigning through the base copies the plain fields alone. `first` then points at the string
    // without a share in it, so a copy of `first` must allocate its own.
    static_cast<VARIANT&>(first) = second;
    const NJSVariant third = first;
    EXPECT_NE(third.bstrVal, first.bstrVal);
    EXPECT_EQ(Show(third), "text abc");
}

TEST(ScriptValue, AnOwnerLeftBehindDoesNotMakeALaterCopyAliasAString) {
    int frees = 0;
    NJSVariant value = Owned(kKindBuffer, frees);
    VARIANT out{};
    ASSERT_EQ(value.DetachToVariant(&out), S_OK);
    EXPECT_EQ(std::tuple(out.vt, value.vt, frees), std::tuple(kKindBuffer, VT_EMPTY, 0));

    const NJSVariant text = String(u"abc");
    // The emptied value still has the buffer's owner attached. CopyValue drops it, which is the
    // one deleter call, and gives the value a separate string.
    value.CopyValue(text);
    EXPECT_NE(value.bstrVal, text.bstrVal);
    EXPECT_EQ(frees, 1);
}

TEST(ScriptValue, TheLastCopyOfAHostKindFreesIt) {
    for (const VARTYPE kind : {kKindBinaryString, kKindBuffer, kKindOwnedText, kKindOwnedData}) {
        int frees = 0;
        NJSVariant value = Owned(kind, frees);
        NJSVariant copy = value;
        // Overwriting one of two copies frees nothing, because the other still shares the payload.
        value.SetInt32(1);
        EXPECT_EQ(frees, 0);
        EXPECT_EQ(copy.Clear(), S_OK);
        EXPECT_EQ(frees, 1);
    }
}

TEST(ScriptValue, SetStringTellsNullFromEmptyAndTakesItsOwnText) {
    NJSVariant value = String(u"abcdef");
    // The source lies inside the value's own string, so the new text must be made before the old
    // one is freed. Offset 2 and length 3 give "cde".
    EXPECT_EQ(Show(value.SetString(value.bstrVal + 2, 3)), "text cde");
    EXPECT_EQ(Show(value.SetString(u"", 0)), "text ");
    EXPECT_EQ(Show(value.SetString(nullptr, 5)), "null text");
    // 0x80000000 units of two bytes exceed a 32-bit byte length. The failure is stored in the
    // value itself as an error.
    value.SetString(u"too long to allocate", 0x80000000);
    EXPECT_EQ(std::pair(value.vt, value.scode), std::pair(VT_ERROR, E_OUTOFMEMORY));
}

TEST(ScriptValue, AnArrayOfItsOwnKindIsCopiedAndDestroyed) {
    // VT_SAFEARRAY is the kind itself here, not VT_ARRAY combined with an element type.
    NJSVariant value = Tagged(VT_SAFEARRAY);
    value.parray = SafeArrayCreateVector(VT_BSTR, 0, 2);
    const NJSVariant copy = value;
    EXPECT_EQ(copy.vt, VT_SAFEARRAY);
    EXPECT_NE(copy.parray, value.parray);
    EXPECT_EQ(value.Clear(), S_OK);
}

TEST(ScriptValue, APointerRefusesClearButCanBeOverwritten) {
    NJSVariant value = Tagged(kKindPointer, 7);
    EXPECT_EQ(value.Clear(), DISP_E_BADVARTYPE);
    EXPECT_EQ(std::pair(value.vt, value.llVal), std::pair(kKindPointer, int64_t{7}));

    VARIANT number = IntegerVariant(3);
    // This check and the next work on temporary copies, so `value` is still a pointer when
    // AttachVariant overwrites it and leaves `number` empty.
    EXPECT_EQ(Show(NJSVariant(value).AssignVariant(number)), "i4 3");
    EXPECT_EQ(NJSVariant(value).ChangeType(VT_BSTR, &number), S_OK);
    EXPECT_EQ(value.AttachVariant(number), S_OK);
    EXPECT_EQ(Show(value) + Show(number), "i4 3empty");
}

TEST(ScriptValue, AMoveCarriesTheWholeVariant) {
    NJSVariant decimal = Tagged(VT_DECIMAL, 15);
    decimal.wReserved1 = 1;  // one decimal place
    // A decimal keeps its scale in the variant's reserved fields. A move that took only the kind
    // and the eight payload bytes would turn 1.5 into 15.
    NJSVariant moved = std::move(decimal);
    ASSERT_EQ(moved.ChangeType(VT_R8), S_OK);
    EXPECT_EQ(Show(moved), "r8 1.5");
}

TEST(ScriptValue, AConversionThatFailsOrCannotBeStoredSaysSoAndChangesNothing) {
    NJSVariant text = String(u"abc");
    EXPECT_EQ(text.ChangeType(VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_FALSE(VariantToBool(text));
    EXPECT_EQ(VariantToInt32(text), 0);
    VARIANT bad = IntegerVariant(0, 0x0FFF);
    EXPECT_EQ(text.AttachVariant(bad), DISP_E_BADVARTYPE);
    EXPECT_EQ(Show(text), "text abc");

    NJSVariant locked = Tagged(VT_ARRAY | VT_I4);
    locked.parray = SafeArrayCreateVector(VT_I4, 0, 1);
    // A locked array cannot be destroyed, so there is no way to store a result in its place.
    SafeArrayLock(locked.parray);
    EXPECT_EQ(locked.ChangeType(VT_BSTR, &text), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(locked.AsString(), nullptr);
    // Needed before `locked` goes out of scope, or its array could not be freed.
    SafeArrayUnlock(locked.parray);
}

TEST(ScriptValue, ARecordBlockIsDetachedAsACopyOfTheRightSize) {
    const auto detach = [](std::vector<uint32_t> block) {
        NJSVariant value = Tagged(kKindRecordBlock);
        // The block stays the vector's; the detached copy is separate memory that is released with
        // std::free.
        value.byref = block.data();
        VARIANT out{};
        EXPECT_EQ(value.DetachToVariant(&out), S_OK);
        const std::unique_ptr<uint32_t, decltype(&std::free)> copy(static_cast<uint32_t*>(out.byref), &std::free);
        return copy && std::equal(block.begin(), block.end(), copy.get());
    };
    // The first word counts the records and the third is the 1 in their size, so 4 + 2 * 8 bytes
    // make the five words.
    EXPECT_TRUE(detach({2, 7, 1, 8, 9}));  // two records of 2 * 1 + 6 bytes
    EXPECT_TRUE(detach({0}));
    // As a signed number this count is -1, so only the count word itself is there to copy.
    EXPECT_TRUE(detach({0xFFFFFFFF}));
    // Records of 2 * 0xFFFFFFFF + 6 bytes, 0x7FFFFFFF of them, are too much to copy. The status is
    // still S_OK, but no matching block comes out.
    EXPECT_FALSE(detach({0x7FFFFFFF, 0, 0xFFFFFFFF}));
}

}  // namespace
