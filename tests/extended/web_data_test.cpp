/*
 * Checks the script classes for a web data source and its data ranges, calling them through
 * ScriptObject or through the host's own creator. For the data source, a table pairs each script
 * call with the entries it must reach and the answer it must give, so argument defaults and
 * conversions show up in the log text. Data range tests build safe arrays by hand, format their
 * numbers and read values that pass ownership to the caller.
 */
#include "extended/webshape/web_data.h"

#include "tests/extended/call_log.h"
#include "tests/extended/text_pairs.h"
#include "tests/support/fake_host.h"

namespace {

using Source = IWebDataSource;

// The script object is bound to source as its core, so its calls land in that fake and from there
// in the log.
class DataSource : public testing::Test {
protected:
    CallLog log;
    FakeObject source, range;
    ScriptObject script = ScriptObject::Of<JSWEDataSource>(source);
};

TEST_F(DataSource, MembersReachTheirEntries) {
    log.RecordAll(source, Source::RegisterDataRange, Source::GetDataRange, Source::CreateDataRange,
                  Source::CreateDataRangeAsync, Source::Activate, Source::SetDemoRangeItem, Source::SetHighlight,
                  Source::ShowHighlight, Source::AdjustAddress, Source::SetChartInfo);
    // The failure becomes the answer false, whereas the S_FALSE of InitDemoRange below comes
    // through as status 1.
    log.Record(source, Source::UnregisterDataRange, E_FAIL);
    log.Record(source, Source::InitDemoRange, S_FALSE);
    // Makes range recognisable as a data range. The source does not answer to that interface, so
    // passing it, a number or nothing gives null in the cases below.
    range.Answers(IID_IWebDataRange);
    const NJSVariant a = String(u"a");
    // An empty calls text means the member must stop before it reaches the source.
    // SetDemoRangeItem counts from 1 and the source from 0, so 1 and 0 become 0 and -1, but
    // INT32_MIN stays as it is instead of wrapping round. InitDemoRange passes its numbers
    // unshifted. HighlightRange needs four arguments, and three give the status for a bad
    // parameter count, 8002000E.
    const struct {
        const char* member;
        std::vector<NJSVariant> arguments;
        const char* calls;
        const char* answer = "empty";
    } cases[] = {
        {"RegisterDataRange", {a, Dispatch(range)}, "8(a, *, 0)", "bool -1"},
        {"RegisterDataRange", {a, Dispatch(source)}, "8(a, null, 0)", "bool -1"},
        {"RegisterDataRange", {a, I4(3)}, "8(a, null, 0)", "bool -1"},
        {"RegisterDataRange", {a}, "8(a, null, 0)", "bool -1"},
        {"UnRegisterDataRange", {I4(1)}, "9(1)", "bool 0"},
        {"GetDataRange", {I4(1)}, "11(i4 1, *)"},
        {"CreateDataRange", {}, "13(empty, *)"},
        {"CreateDataRangeAsync", {Tagged(VT_NULL)}, "14(null)"},
        {"Activate", {}, "16()", "bool -1"},
        {"InitDemoRange", {I4(2), R8(3)}, "18(2, 3)", "status 1"},
        {"InitDemoRange", {I4(2), a}, "", "status 80020005"},
        {"SetDemoRangeItem", {I4(1), I4(0), a}, "19(0, -1, text a)"},
        {"SetDemoRangeItem", {I4(INT32_MIN), I4(2), I4(5)}, "19(-2147483648, 1, i4 5)"},
        {"HighlightRange", {I4(1), a, I4(2), a}, "29(1, a, 2, a) 28(1, -1)"},
        {"HighlightRange", {I4(1), a, a}, "", "status 8002000E"},
        {"AdjustAddress", {a, I4(1), I4(2), I4(3), I4(4)}, "30(a, 1, 2, 3, 4, *)", "null text"},
        {"SetChartInfo", {a}, "31(a)"},
        {"SetChartInfo", {I4(1)}, ""},
    };
    for (const auto& [member, arguments, calls, answer] : cases) {
        EXPECT_EQ(Shown(script.Call(member, arguments)), answer) << member;
        EXPECT_EQ(log.Take(), calls) << member;
    }
    EXPECT_EQ(script.Members()["RegisterDataRange"].calls, "add (null):8 (null):9?");
}

TEST_F(DataSource, HandsOutTypedRanges) {
    source.Serve(Source::ApplyDemoRange, [this](auto** out) { *out = range.HandOut<IWebDataRange>(); });
    const Outcome outcome = script.Call("ApplyDemoRange");
    EXPECT_EQ(Shown(outcome), "unknown");
    // The result also says how to describe its members: the registrar function and the type id
    // belong to the data range class.
    EXPECT_EQ(std::pair(outcome.type.registrar, outcome.type.typeId), std::pair(&JSWEDataRange::GetProperties, 24588));
}

TEST_F(DataSource, ListsItsRangesAsCompactJson) {
    FakeTextPairs<IRangeInfoEnumerator> enumerator;
    std::vector<std::pair<std::u16string, std::u16string>> ranges;
    // Captures ranges by reference, so assigning to it later changes what the next call lists.
    source.Serve(Source::EnumerateRanges, [&](auto** out) { *out = enumerator.HandOut(ranges); });
    EXPECT_EQ(Shown(script.Call("GetAllRangeInfo")), "text {}");
    ranges = {{u"b", u"A1"}, {u"a", u"\"é\""}, {u"b", u"B2"}};
    // Keys come out sorted and the later value wins for a repeated key, so b is B2. Quotes are
    // escaped, while the accented letter stays as it is.
    EXPECT_EQ(Shown(script.Call("GetAllRangeInfo")), R"(text {"a":"\"é\"","b":"B2"})");
}

// With the core unbound, the members still return normally. Indexes 6 and 7 give false and an
// empty text, the others nothing.
TEST_F(DataSource, WithoutACoreOnlyTwoMembersAnswer) {
    script.Rebind(nullptr);
    EXPECT_EQ(Shown(script.Get("Type")), "empty");
    for (int index = 0; index <= 14; ++index) {
        EXPECT_EQ(Shown(script.Call(index)), index == 6 ? "bool 0" : index == 7 ? "text " : "empty") << index;
    }
}

// Wraps the pointer itself without copying the array.
NJSVariant Array(SAFEARRAY* array) {
    return Tagged(VT_ARRAY | VT_VARIANT, reinterpret_cast<intptr_t>(array));
}

// Builds a one-dimensional array whose lower bound is index, which then moves along as the
// position to fill. ArrayFrom(3, ...) with three values fills 3, 4 and 5. SafeArrayPutElement
// stores copies, so values may go away afterwards.
NJSVariant ArrayFrom(int32_t index, const std::vector<NJSVariant>& values) {
    NJSVariant array = Array(SafeArrayCreateVector(VT_VARIANT, index, static_cast<uint32_t>(values.size())));
    for (const NJSVariant& value : values) {
        SafeArrayPutElement(array.parray, &index, &value);
        ++index;
    }
    return array;
}

TEST(DataRange, FormatsNumbersAndLeavesTheRest) {
    const ScriptObject script(&JSWEDataRange::GetProperties, nullptr);
    const NJSVariant values = ArrayFrom(3, {R8(1234.5), String(u" a"), Tagged(VT_NULL)});
    // Only the number changes; text and null pass through, and the lower bound 3 is kept. An
    // underscore takes the next character with it, and in those formats the trailing space goes
    // too, whereas " 0.0 " keeps both its spaces. An empty format leaves the number a number.
    for (const auto& [format, expected] : {
             std::pair{u"#,##0.00", "3: text 1,234.50, text  a, null"},
             {u"_(0.0 ", "3: text 1234.5, text  a, null"},
             {u" 0.0 ", "3: text  1234.5 , text  a, null"},
             {u"_( ", "3: text , text  a, null"},
             {u"", "3: r8 1234.5, text  a, null"},
         }) {
        const NJSVariant result = script.Call("CompileNumbers", {String(format), values}).result;
        ASSERT_EQ(result.vt, VT_SAFEARRAY);
        EXPECT_EQ(ShowArray(result), expected);
    }

    // A two by two array, to show that more than one dimension gives no result. An unclosed quote
    // in the format and a format that is no text end the same way.
    const SAFEARRAYBOUND square[] = {{2, 1}, {2, 1}};
    EXPECT_EQ(Shown(script.Call("CompileNumbers", {String(u"0"), Array(SafeArrayCreate(VT_VARIANT, 2, square))})),
              "empty");
    EXPECT_EQ(Shown(script.Call("CompileNumbers", {String(u"\"open"), values})), "empty");
    EXPECT_EQ(Shown(script.Call("CompileNumbers", {I4(0), values})), "empty");
    EXPECT_EQ(Shown(script.Get("Address")), "empty");
}

TEST(DataRange, IsReadThroughTheHostsCreatorWithoutLeaking) {
    FakeObject range;
    // Each entry detaches its value, so the caller owns it and has to free it.
    range.Serve(IWebDataRange::GetTextInJson, [](BSTR* json) { *json = Bstr(u"[]").Detach(); })
        .Serve(IWebDataRange::GetFormat, [](VARIANT* format) { String(u"0%").DetachToVariant(format); })
        .Serve(IWebDataRange::GetHiddenRows, [](VARIANT* rows) { ArrayFrom(1, {I4(4)}).DetachToVariant(rows); });
    FakeHost host;
    NJSVariant made, result, error;
    ASSERT_EQ(host.service->GetWEDataRangeCreator()(made, nullptr, reinterpret_cast<intptr_t>(&range)), S_OK);
    const auto object = Query<IJSExtentionObject>(made.punkVal);
    MemberList members;
    object->GetProperties({}, &members);
    // Returns the one shared result, which the next call overwrites. Using the same variant for an
    // array, then a text, then another text makes each read replace a value that owns memory.
    const auto get = [&](const char* name) -> const NJSVariant& {
        EXPECT_EQ(object->GetProperty({}, members[name].index, nullptr, result, error), S_OK);
        return result;
    };

    EXPECT_EQ(ShowArray(get("HiddenRows")), "1: i4 4");
    EXPECT_EQ(Show(get("Format")), "text 0%");
    EXPECT_EQ(Show(get("TextInJSON")), "text []");
}

}  // namespace
