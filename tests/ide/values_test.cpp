// Channel values, their records, and their conversion from and to script values.
#include <cmath>

#include "ide/value_conversion.h"
#include "tests/ide/peer_values.h"
#include "tests/support/script_object.h"

using namespace peer;

namespace {

template <class Number>
Value Record(uint32_t tag, Number number) {
    return {tag, BytesOf(number)};
}

TEST(ChannelValue, ConvertsBetweenNumbers) {
    // Whole numbers keep their low bits, so 0x1'0001'0002 is 2 as int16 and 0x10002 as int32.
    // Fractions are dropped first: -2.9 gives -2, which wraps to UINT32_MAX - 1. A floating number
    // too large for the type gives 0, as 3e9 does for int32 but not for uint32. Not a number is
    // true, negative zero is false, and a text is not parsed.
    const struct {
        Value value;
        bool asBool;
        int16_t asInt16;
        int32_t asInt32;
        uint32_t asUInt32;
        int64_t asInt64;
        uint64_t asUInt64;
    } cases[] = {
        {Record<uint8_t>(1, 7), true, 1, 1, 1, 1, 1},
        {Record<int16_t>(2, -1), true, -1, -1, UINT32_MAX, -1, UINT64_MAX},
        {Record<uint16_t>(3, 0xFFFF), true, -1, 65535, 65535, 65535, 65535},
        {Record<uint32_t>(5, UINT32_MAX), true, -1, -1, UINT32_MAX, UINT32_MAX, UINT32_MAX},
        {Record<int64_t>(6, 0x1'0001'0002), true, 2, 0x10002, 0x10002, 0x1'0001'0002, 0x1'0001'0002},
        {Record(8, -2.9F), true, -2, -2, UINT32_MAX - 1, -2, UINT64_MAX - 1},
        {Date(3e9), true, 0, 0, 3'000'000'000, 3'000'000'000, 3'000'000'000},
        {Double(0x1p63), true, 0, 0, 0, 0, uint64_t{1} << 63},
        {Double(-1e300), true, 0, 0, 0, 0, 0},
        {Record(8, NAN), true, 0, 0, 0, 0, 0},
        {Double(-0.0), false, 0, 0, 0, 0, 0},
        {Text(u"1"), false, 0, 0, 0, 0, 0},
        {Object(5), false, 0, 0, 0, 0, 0},
    };
    for (const auto& expected : cases) {
        const NJdeIpcVar value = ToLibrary(expected.value);
        EXPECT_EQ(std::tuple(value.ToBool(), value.ToInt16(), value.ToInt32(), value.ToUInt32(), value.ToInt64(),
                             value.ToUInt64()),
                  std::tuple(expected.asBool, expected.asInt16, expected.asInt32, expected.asUInt32, expected.asInt64,
                             expected.asUInt64))
            << expected.value;
    }
    // The half goes before the range is checked, so this still fits.
    EXPECT_EQ(ToLibrary(Double(-2147483648.5)).ToInt32(), INT32_MIN);
    // 2^64 - 1 has no double of its own and rounds up to 2^64.
    EXPECT_EQ(ToLibrary(Record(7, UINT64_MAX)).ToDouble(), 0x1p64);
    EXPECT_EQ(ToLibrary(Record<int64_t>(6, -3)).ToFloat(), -3);
    EXPECT_EQ(ToLibrary(Double(1e300)).ToFloat(), INFINITY);
}

TEST(ChannelValue, MayBeSetFromItselfAndKeepsItsContentForAnEmptyRun) {
    const Value original = List({Int32(1), List({Text(u"ab"), Value{kBytes, "xyz"}})});
    NJdeIpcVar value = ToLibrary(original);
    value.Assign(value);
    value.MoveFrom(value);
    value.SetArray(value.GetArray(nullptr), 0);
    // Null bytes with a length of 3 are treated like an empty run.
    value.SetBytes(nullptr, 3);
    EXPECT_EQ(FromLibrary(value), original);

    // The source lies inside the value's own storage, so it must be taken out before the old
    // content is let go. The same holds for the next two changes.
    value.SetArray(value.GetArray(nullptr) + 1, 1);
    EXPECT_EQ(FromLibrary(value), List({original[1]}));
    value.Assign(value.Elements()[0].Elements()[0]);
    // -1 means up to the terminator, so the text ab without its first character is b.
    value.SetString(value.GetString() + 1, -1);
    EXPECT_EQ(FromLibrary(value), Text(u"b"));

    int32_t count = 9;
    EXPECT_EQ(value.GetArray(&count), nullptr);
    EXPECT_EQ(count, 9);
    value.SetString(nullptr, 4);
    EXPECT_EQ(FromLibrary(value), Text(u""));
}

TEST(WireFormat, PacksRecordsWithoutPadding) {
    NJdeIpcMessage message{JdeMessageId::Reply, NJdeIpcVarList(3)};
    message.items.At(0).SetBool(true);
    message.items.At(1) = NJdeIpcVar::ListOf(NJdeIpcVar::FromInt32(-2), NJdeIpcVar::FromText(u"ab"));
    // A length includes the record's own head of 8: the list's 36 is 8, 4 for the count and 2 *
    // 12. The bool takes 9 bytes, so the records after it start at odd offsets, the list at 17.
    const std::vector<uint8_t> expected{
        3,  0, 0, 0, 3,  0, 0, 0,                                  // id and count
        1,  0, 0, 0, 9,  0, 0, 0, 1,                               // true
        14, 0, 0, 0, 36, 0, 0, 0, 2,   0,   0,   0,                // a list of two:
        4,  0, 0, 0, 12, 0, 0, 0, 254, 255, 255, 255,              // -2
        11, 0, 0, 0, 12, 0, 0, 0, 'a', 0,   'b', 0,                // "ab"
        0,  0, 0, 0, 16, 0, 0, 0, 0,   0,   0,   0,   0, 0, 0, 0,  // empty
    };
    std::vector<uint8_t> area(expected.size());
    EXPECT_FALSE(SerializeMessage(message, std::as_writable_bytes(std::span(area)).first(area.size() - 1)));
    EXPECT_THAT(area, testing::Each(0));
    EXPECT_TRUE(SerializeMessage(message, std::as_writable_bytes(std::span(area))));
    EXPECT_EQ(area, expected);

    // Every shorter area cuts a record off.
    for (size_t size = 0; size <= area.size(); ++size) {
        NJdeIpcMessage parsed;
        // A copy ends where the cut is, so a read past it does not land in the rest of the
        // message.
        const std::vector<uint8_t> cut(area.begin(), area.begin() + static_cast<ptrdiff_t>(size));
        EXPECT_EQ(ParseMessage(std::as_bytes(std::span(cut)), parsed), size == area.size());
    }
}

TEST(WireFormat, SkipsWhatItDoesNotKnow) {
    // Unknown tags and empty contents read as empty values but keep their place in the message.
    // The three bytes of text are one UTF-16 unit, a, and an odd byte that is dropped. Of the
    // eight bytes of the number the first four count, giving 5.
    const Message sent{77,
                       {Value{13, ""}, Value{99, "abc"}, Value{kText, {"a\0b", 3}}, Value{kBytes, ""}, List({}),
                        Value{kInt32, {"\5\0\0\0more", 8}}, Nested(kMaxListNesting)}};
    const Message read{77, {Value(), Value(), Text(u"a"), Value(), Value(), Int32(5), Nested(kMaxListNesting)}};
    EXPECT_EQ(FromLibrary(ToLibrary(sent)), read);
}

TEST(ValueConversion, NumbersAndTextsComeBackAsTheyWent) {
    const std::pair<Value, VARTYPE> cases[] = {
        {Record<uint8_t>(1, 1), VT_BOOL},
        {Record<int16_t>(2, -2), VT_I2},
        {Record<uint16_t>(3, 0xFFFE), VT_UI2},
        {Int32(-4), VT_I4},
        {Record<uint32_t>(5, 5), VT_UI4},
        {Record<int64_t>(6, INT64_MIN), VT_I8},
        {Record<uint64_t>(7, UINT64_MAX), VT_UI8},
        {Record(8, 1.5F), VT_R4},
        {Double(2.5), VT_R8},
        {Date(45000.25), VT_DATE},
        {Text(u"text"), VT_BSTR},
        {Value(), VT_EMPTY},
        {List({Int32(1), List({Text(u"a"), Date(3)})}), VT_ARRAY | VT_VARIANT},
    };
    for (const auto& [value, kind] : cases) {
        const NJSVariant converted = IpcToScriptValue(ToLibrary(value));
        EXPECT_EQ(converted.vt, kind) << value;
        EXPECT_EQ(FromLibrary(ScriptValueToIpc(converted)), value);
    }
    EXPECT_EQ(Show(IpcToScriptValue(ToLibrary(Record<uint8_t>(1, 2)))), "bool -1");
    EXPECT_EQ(Show(IpcToScriptValue(ToLibrary(Text({u"a\0b", 3})))), "text a");
    // Addresses and raw bytes become empty, since the conversion sees the value alone and no
    // handle table that knows which objects were handed out.
    for (const Value& address : {Object(8), Pointer(8), Record<uint64_t>(12, 8), Value{kBytes, "b"}}) {
        EXPECT_EQ(Show(IpcToScriptValue(ToLibrary(address))), "empty");
    }
}

TEST(ValueConversion, KindsWithoutACounterpartGoOutEmpty) {
    const auto sent = [](const VARIANT& value) { return FromLibrary(ScriptValueToIpc(value)); };
    for (const int kind :
         {+VT_NULL, +VT_CY, +VT_ERROR, +VT_UI1, VT_BYREF | VT_I4, VT_BYREF | VT_ARRAY | VT_I4, +kKindBinaryString}) {
        EXPECT_EQ(sent(IntegerVariant(1, static_cast<VARTYPE>(kind))), Value()) << kind;
    }
    EXPECT_EQ(sent(IntegerVariant(0, VT_ARRAY | VT_VARIANT)), Value());
    EXPECT_EQ(sent(IntegerVariant(0, VT_BSTR)), Text(u""));
    EXPECT_EQ(sent(String({u"a\0b", 3})), Text(u"a"));
    EXPECT_EQ(sent(IntegerVariant(-7, VT_INT)), Int32(-7));
    // One way only: the same tag 12 coming in is converted to empty, as
    // NumbersAndTextsComeBackAsTheyWent shows.
    EXPECT_EQ(sent(IntegerVariant(9, kKindPointer)), Record<uint64_t>(12, 9));
}

// A bound is a count followed by the lowest index, so {2, 1} stands for the indexes 1 and 2.
NJSVariant ArrayOf(VARTYPE kind, std::vector<SAFEARRAYBOUND> bounds) {
    NJSVariant array;
    array.vt = VT_ARRAY | kind;
    array.parray = SafeArrayCreate(kind, static_cast<uint32_t>(bounds.size()), bounds.data());
    return array;
}

TEST(ValueConversion, ArraysGoOutRowsFirstWhateverTheirBounds) {
    // The columns end at INT32_MAX, where a loop that counts one past the last index would
    // overflow. The 7 goes into the first column of the second row.
    NJSVariant grid = ArrayOf(VT_I4, {{2, 1}, {3, INT32_MAX - 2}});
    const int32_t place[] = {2, INT32_MAX - 2};
    const int32_t seven = 7;
    SafeArrayPutElement(grid.parray, place, &seven);
    const Value rows = List({List({Int32(0), Int32(0), Int32(0)}), List({Int32(7), Int32(0), Int32(0)})});
    EXPECT_EQ(FromLibrary(ScriptValueToIpc(grid)), rows);
    // The kind no longer names the elements, so their type has to come from the array itself.
    grid.vt = VT_SAFEARRAY;
    EXPECT_EQ(FromLibrary(ScriptValueToIpc(grid)), rows);

    // The fake object and the leak check see to it that reading these keeps nothing.
    FakeObject object;
    const int32_t first = 0;
    const NJSVariant objects = ArrayOf(VT_DISPATCH, {{1, 0}});
    SafeArrayPutElement(objects.parray, &first, &object);
    EXPECT_EQ(FromLibrary(ScriptValueToIpc(objects)), List({Object(jdeipc::AddressOf(&object))}));
    const NJSVariant texts = ArrayOf(VT_BSTR, {{2, 0}});
    SafeArrayPutElement(texts.parray, &first, Bstr(u"a").Get());
    EXPECT_EQ(FromLibrary(ScriptValueToIpc(texts)), List({Text(u"a"), Text(u"")}));

    EXPECT_EQ(FromLibrary(ScriptValueToIpc(ArrayOf(VT_DECIMAL, {{1, 0}}))), List({Value()}));
    // No elements from INT32_MIN on: the upper bound, one below, does not fit 32 bits.
    EXPECT_EQ(FromLibrary(ScriptValueToIpc(ArrayOf(VT_I4, {{0, INT32_MIN}}))), Value());
    EXPECT_EQ(FromLibrary(ScriptValueToIpc(ArrayOf(VT_I4, {{1, 0}, {1, 0}, {1, 0}}))), Value());
}

TEST(ValueConversion, RowsAreAsWideAsTheFirst) {
    // The first row sets the width of 2. Then 3 gets an empty neighbour, the bare 4 becomes a row
    // of two empty cells, and Nested(3) falls off the last row.
    const NJdeIpcVar ragged = ToLibrary(
        List({List({Int32(1), Int32(2)}), List({Int32(3)}), Int32(4), List({Int32(5), List({Int32(6)}), Nested(3)})}));
    const NJSVariant array = IpcToScriptValue(ragged);
    const int32_t place[] = {1, 0};
    nwf::NComVariant cell;
    SafeArrayGetElement(array.parray, place, &cell);
    EXPECT_EQ(Show(cell), "i4 3");
    EXPECT_EQ(FromLibrary(ScriptValueToIpc(array)),
              List({List({Int32(1), Int32(2)}), List({Int32(3), Value()}), List({Value(), Value()}),
                    List({Int32(5), List({Int32(6)})})}));
    // 4 rows of 2 are 8, and the list with the 6 inside a cell adds 1. What falls off is not
    // counted.
    EXPECT_EQ(CountArrayCells(ragged), 9U);
}

}  // namespace
