// The engine's features, on small tables against fakes with the entries' true signatures.
#include <gmock/gmock.h>

#include "runtime/json_value.h"
#include "runtime/qt_text.h"
#include "runtime/table.h"
#include "tests/support/script_object.h"

using namespace table;
using testing::ElementsAre;

// Sample stands alone. Root, Middle, Leaf and Custom form a chain, each derived from the one
// before, and Silent reuses Root's rows with another answer to a null object.
DECLARE_HIDDEN_BINDING(Sample)
DECLARE_HIDDEN_BINDING(Root)
DECLARE_HIDDEN_BINDING(Middle)
DECLARE_HIDDEN_BINDING(Leaf)
DECLARE_HIDDEN_BINDING(Custom)
DECLARE_HIDDEN_BINDING(Silent)

constexpr Row kSample[] = {
    ReadOnly(0, u"Count", Entry{7}, MachineInt),
    ReadWrite(1, u"Name", Entry{9, 8}, Value(u"pName", Text)),
    ReadWrite(2, u"Value", Entry{10, 11}, Variant, Locale),
    ReadWrite(3, u"Width", Entry{12, 13}, Float),
    ReadWrite(4, u"Range", Entry{14, 15}, Object<NjShtRange>),
    ReadWrite(5, u"Secret", Entry{None, 16}, Value(nullptr, Bool)),
    ReadOnly(6, u"Parent", NotServed),
    ReadOnly(7, u"Control", Entry{17}, Object<NjShtRange>.TypedAtRunTime()),
    ReadOnly(8, u"Raw", Entry{18}, AnyObject.StoredAsUnknown()),
    ReadOnly(9, u"Created", Entry{19}, Date),
    Method(10, u"Delete", Entry{20}),
    Method(11, u"Mixed", Entry{21}, In(u"A", Enum<NjShtXlCreator>), In(u"B", Float), In(u"C"), In(u"D", Text),
           In(u"E", AnyObject), In(u"F", Bool), Locale, Returns(Double)),
    Method(12, u"Defaults", Entry{22}, Optional(u"A", Int32, -4147), Optional(u"B", Float, -1),
           Optional(u"C", Bool, true), Optional(u"D", Text), Optional(u"E", Object<NjShtRange>), Optional(u"F"),
           Optional(u"G", Variant, -1)),
    GetOrPut(13, u"Item", Entry{23, 24}, Optional(u"Index"), Locale, Value(u"Val", Float)),
    Method(14, u"Import", Entry{25}, In(u"Url", Text), Out(u"Map", Object<NjShtXmlMap>), Out(u"Data", Text),
           Optional(u"Overwrite"), Returns(Enum<NjShtXlXmlImportResult>)),
    Method(15, u"Run", Entry{26}, Args<1>(Double), OptionalArgs<2, 30>(), Returns(Variant)),
    Method(16, u"SetPicture", Entry{27}, In(u"Picture", AnyObject.QueriedFor(IID_IPictureDisp))).KeepingSuccessCode(),
};
// In a pair of entries the first reads and the second writes: Name is read through 9 and written
// through 8. Secret has None for reading, so it can be set but not read. The Serve calls below use
// these same numbers, and their functions must take what the row implies, with an LCID where it
// says Locale and the result last.
DEFINE_BINDING(Sample, kSample);

constexpr Row kRoot[] = {Method(0, u"Ping", Entry{7})};
DEFINE_BINDING(Root, kRoot);
constexpr Row kMiddle[] = {ReadOnly(1, u"Size", Entry{8}, Int32)};
DEFINE_DERIVED_BINDING(Middle, Root, kMiddle);
constexpr auto kLeaf = Join(kNoMembers, {ReadOnly(2, u"Depth", Entry{9}, Int32)});
DEFINE_DERIVED_BINDING(Leaf, Middle, kLeaf);

namespace {

// A body that runs in place of an entry. It finds its arguments converted and its defaults filled
// in, so it can read both as int32_t without a check: the string 5 alone gives 5 + 10 = 15.
HRESULT Add(const MemberCall& call) {
    call.result->SetInt32(call.Argument<int32_t>(0) + call.Argument<int32_t>(1));
    // The caller gets this status as it is. From an entry S_FALSE becomes S_OK, unless the row is
    // KeepingSuccessCode.
    return S_FALSE;
}

bool IsAddIn(const JSContextEnv& context) {
    return context.addInId != kNoAddIn;
}

}  // namespace

// The numbers go 9, 4, 5 rather than on from Leaf's 2; Custom is the one binding here with
// Layout::Free. Registration follows the order of the rows, not the numbers.
constexpr Row kCustom[] = {
    Method(9, u"Add", Body{Add}, In(u"A", Int32), Optional(u"B", Int32, 10), Returns(Int32.Unregistered())).Replacing(),
    ReadOnly(4, u"Core", Entry{10}, AnyObject.Named(u"Some.Core")).Flags(64).When(IsAddIn),
    ReadWrite(5, u"Left", Entry{11, 12}, Int32).RegisteringResult(),
};
// With LeaveToBodies a null object does not stop Add, whose body never touches it, but Left, which
// needs an entry, is still refused.
DEFINE_DERIVED_BINDING(Custom, Leaf, kCustom, .layout = Layout::Free, .nullObject = NullObject::LeaveToBodies);
DEFINE_BINDING(Silent, kRoot, .nullObject = NullObject::Fail);

namespace {

constexpr uint32_t kRangeCode = 0x800002A3;

// Each test gets fresh fakes. object stands behind sample, other is handed out as a result or
// passed as an argument, and served functions note in seen what reached them. object has to be
// declared before sample, which is built from it.
class Engine : public testing::Test {
protected:
    FakeObject other;
    FakeObject object;
    ScriptObject sample = ScriptObject::Of<Sample>(object);
    std::vector<std::string> seen;
};

TEST_F(Engine, RegistersWhatTheRowsSay) {
    // A string shows the calls to the registry: name and VARTYPE of each argument, a question mark
    // if it may be left out, and the result after the arrow. A slash leads to the type's number or
    // name. A set value without a name is called RHS, while Secret's null name shows as (null).
    // Item's Val may be left out because a call without it is a read.
    const std::pair<const char*, const char*> cases[] = {
        {"Count", "add -> 22"},
        {"Name", "add pName:8"},
        {"Range", "add RHS:13/8441"},
        {"Secret", "add (null):11"},
        {"Parent", "simple"},
        {"Raw", "add -> 13/4563"},
        {"Delete", "simple"},
        {"Mixed", "add A:3/8592 B:4 C:12 D:8 E:13/4563 F:11 -> 5"},
        {"Item", "add Index:12? Val:4?"},
        {"Import", "add Url:8 Overwrite:12? out RHS:3/8773 out Map:13/8777 out Data:8"},
    };
    for (const auto& [name, calls] : cases) EXPECT_EQ(sample.Members()[name].calls, calls);
    EXPECT_THAT(sample.Members()["Run"].calls, testing::MatchesRegex(R"(add Arg1:5 Arg2:12\? .* Arg30:12\? -> 12)"));
}

TEST_F(Engine, RegistersBasesFirstThenRowsInTheirOrderAndOnTheirCondition) {
    EXPECT_THAT(ScriptObject::Of<Custom>(object).Members().Names(),
                ElementsAre("Ping", "Size", "Depth", "Add", "Left"));

    const ScriptObject custom = ScriptObject::Of<Custom>(object, {.addInId = 1});
    // The result is Unregistered, so no arrow follows although Add returns a number. Left is the
    // reverse: RegisteringResult adds the arrow that Name, also ReadWrite, goes without.
    EXPECT_EQ(custom.Members()["Add"].calls, "replace A:3 B:3?");
    EXPECT_EQ(custom.Members()["Core"].calls, "add -> 13/Some.Core");
    EXPECT_EQ(custom.Members()["Core"].flags, 64U);
    EXPECT_EQ(custom.Members()["Left"].calls, "add RHS:3 -> 3");
}

TEST_F(Engine, GoesOnWhenTheRegistryAnswersNull) {
    MemberList list;
    list.answersNull = true;
    RegisterMembers(&Sample::GetProperties, nullptr, {}, &list);
    EXPECT_EQ(list.members.size(), std::size(kSample));
}

TEST_F(Engine, AnIndexThatIsNotServedDoesNothing) {
    // 5 can only be written, 6 is NotServed, 10 and 13 are called and not read, and 17 is one past
    // the last row.
    for (const int index : {-1, 5, 6, 10, 13, 17, INT32_MAX}) {
        const Outcome outcome = sample.Get(index);
        EXPECT_EQ(std::pair(outcome.status, Show(outcome.result)), std::pair(S_OK, std::string("empty"))) << index;
    }
    for (const int index : {0, 10, 13}) EXPECT_EQ(sample.Set(index, I4(1)).status, S_OK);
    for (const int index : {0, 1}) EXPECT_EQ(sample.Call(index, {I4(1)}).status, S_OK);
}

TEST_F(Engine, ANullObjectIsRefusedOnlyByOperationsThatHaveMembers) {
    const ScriptObject leaf(&Leaf::GetProperties, nullptr);
    // The object is checked before the index, so even 99 is refused.
    EXPECT_EQ(leaf.Get(99).status, kObjectRequired);
    EXPECT_EQ(Show(leaf.Call(0).error), "text CoreObject is null.");
    // Leaf's chain has members to read and to call but none to write, so a write passes without an
    // object.
    EXPECT_EQ(leaf.Set(0, I4(1)).status, S_OK);

    const ScriptObject custom(&Custom::GetProperties, nullptr);
    EXPECT_EQ(custom.Call("Add", {I4(1)}).status, S_FALSE);
    EXPECT_EQ(custom.Get("Left").status, kObjectRequired);
    EXPECT_EQ(custom.Get(99).status, kObjectRequired);
    EXPECT_EQ(custom.Set(99, I4(1)).status, S_OK);

    const Outcome silent = ScriptObject(&Silent::GetProperties, nullptr).Call(0);
    // NullObject::Fail gives a bare E_FAIL, without the text that Leaf leaves in error.
    EXPECT_EQ(std::pair(silent.status, Show(silent.error)), std::pair(E_FAIL, std::string("empty")));
}

TEST_F(Engine, EachClassOfAChainServesItsOwn) {
    object.Serve<7>([] { return E_FAIL; });
    object.Serve<8>([](int32_t* size) { return *size = 8, S_FALSE; });
    const ScriptObject custom = ScriptObject::Of<Custom>(object);
    EXPECT_EQ(custom.Call("Ping").status, E_FAIL);
    EXPECT_EQ(custom.Get("Size").status, S_OK);
    EXPECT_EQ(Show(custom.Get("Size").result), "i4 8");
    EXPECT_EQ(Show(custom.Call("Add", {String(u"5")}).result), "i4 15");
    EXPECT_EQ(custom.Call("Add").status, DISP_E_BADPARAMCOUNT);
}

TEST_F(Engine, ResultsTakeTheirScriptKind) {
    object.Serve<7>([](int32_t* count) { return *count = -2, S_OK; });
    object.Serve<12>([](float* width) { return *width = 1.5F, S_OK; });
    object.Serve<19>([](DATE* date) { return *date = 2.5, S_OK; });
    EXPECT_EQ(Show(sample.Get("Count").result), "i4 -2");
    // The whole 64 bits are checked: a count widened without its sign would be 4294967294.
    EXPECT_EQ(sample.Get("Count").result.llVal, -2);
    EXPECT_EQ(Show(sample.Get("Width").result), "r8 1.5");
    EXPECT_EQ(Show(sample.Get("Created").result), "date 2.5");
}

TEST_F(Engine, StringsAndArraysReachTheResultUncopied) {
    void* made = nullptr;
    object.Serve<9>([&](BSTR* name) { return made = *name = SysAllocString(u"abc"), S_OK; });
    object.Serve<10>([&](LCID, VARIANT* value) {
        value->vt = VT_ARRAY | VT_VARIANT;
        made = value->parray = SafeArrayCreateVector(VT_VARIANT, 1, 3);
        return S_OK;
    });
    // byref shares its place in the VARIANT with bstrVal and parray, so one comparison serves
    // both; a copy would have another address.
    for (const char* name : {"Name", "Value"}) {
        const Outcome outcome = sample.Get(name);
        EXPECT_EQ(outcome.result.byref, made);
    }
}

TEST_F(Engine, ObjectsAreTypedThroughTheSlotAsItIsAtTheCall) {
    object.Serve<14>([&](IUnknown** range) { return *range = other.HandOut(), S_OK; });
    JSApiTypeResolver& slot = ResolverSlot(kTypeId<NjShtRange>);
    EXPECT_EQ(sample.Get("Range").type.typeId, kTypeId<NjShtRange>);

    // The slot is read at each call, so a new resolver counts for a ScriptObject that exists
    // already.
    const JSApiTypeResolver original = std::exchange(slot, &ResolveType<Sample, NjShtRange>);
    EXPECT_EQ(sample.Get("Range").type.registrar, &Sample::GetProperties);
    // Without a resolver the object still arrives, merely untyped. The slot outlives the test, so
    // it is restored before the checks.
    slot = nullptr;
    const Outcome untyped = sample.Get("Range");
    slot = original;
    EXPECT_EQ(Show(untyped.result), "object");
    EXPECT_EQ(untyped.type.registrar, nullptr);

    object.Serve<14>([](IUnknown**) { return S_OK; });
    EXPECT_EQ(Show(sample.Get("Range").result), "null object");
    EXPECT_EQ(sample.Get("Range").type.registrar, nullptr);
}

TEST_F(Engine, ObjectsOfNoFixedClassAreTypedAtRunTime) {
    const auto handOut = [&](IUnknown** out) { return *out = other.HandOut(), S_OK; };
    object.Serve<17>(handOut).Serve<18>(handOut);
    object.Serve<10>([&](LCID, VARIANT* value) { return Dispatch(other).DetachToVariant(value); });
    other.Answers(IDispatch::kIid);
    // Control is TypedAtRunTime, Raw is AnyObject and Value brings its object in a VARIANT. With
    // IDispatch and no class code set, all three get the general type.
    for (const char* name : {"Control", "Raw", "Value"}) {
        EXPECT_EQ(sample.Get(name).type.typeId, kTypeId<NjCmnIDispatchObject>) << name;
    }
    // The class code goes before IDispatch, which other still answers. StoredAsUnknown sets the
    // kind of the result, not its type: Raw is typed as a range and shown as unknown.
    other.HasClassCode(kRangeCode);
    EXPECT_EQ(sample.Get("Raw").type.typeId, kTypeId<NjShtRange>);
    EXPECT_EQ(Show(sample.Get("Raw").result), "unknown");
}

TEST_F(Engine, ArgumentsAreConvertedToTheEntrysTypes) {
    // VARIANT_TRUE is -1, so the first sum is 10 + 0.5 - 1 = 9.5, with a locale of 0.
    object.Serve<21>([&](int32_t a, float b, VARIANT c, BSTR d, IUnknown* e, VARIANT_BOOL f, LCID locale, double* sum) {
        seen = {Show(c), d ? Narrow(BstrView(d)) : "no text", e == other.As() ? "other" : "no object"};
        *sum = static_cast<double>(a) + b + f + locale;
        return S_OK;
    });
    const Outcome exact = sample.Call("Mixed", {I4(10), R4(0.5F), I4(1), String(u"x"), Dispatch(other), Boolean(true)});
    EXPECT_EQ(Show(exact.result), "r8 9.5");
    EXPECT_THAT(seen, ElementsAre("i4 1", "x", "other"));

    // 2.5 is rounded to the even 2, 7 becomes text, VT_NULL a null object and 5 true: 2 + 0.25 - 1
    // = 1.25. The seventh argument is more than the row has and is ignored.
    const Outcome converted =
        sample.Call("Mixed", {R8(2.5), String(u"0.25"), {}, I4(7), Tagged(VT_NULL), I4(5), I4(99)});
    EXPECT_EQ(Show(converted.result), "r8 1.25");
    EXPECT_THAT(seen, ElementsAre("empty", "7", "no object"));

    // For a Text that is not optional an empty value is a null BSTR, while D in Defaults gets an
    // empty string. C takes its VARIANT as it is, even of an unknown kind.
    sample.Call("Mixed", {{}, {}, Tagged(0x8001), {}, {}, {}});
    EXPECT_THAT(seen, ElementsAre("kind 32769", "no text", "no object"));
}

TEST_F(Engine, ARefusalCallsAndWritesNothing) {
    const std::vector good = {I4(1), R4(1), I4(1), String(u"x"), Dispatch(other), Boolean(true)};
    EXPECT_EQ(sample.Call("Mixed", {good.begin(), good.end() - 1}).status, DISP_E_BADPARAMCOUNT);

    // The rest of good is valid, so the one exchanged argument is what is refused. 1e10 is too
    // large for 32 bits, and an integer like 0x1000 must not be taken for the address of an
    // object. VT_NULL passes for an object but is no number.
    const std::pair<size_t, NJSVariant> cases[] = {
        {0, String(u"one")},  {0, R8(1e10)},          {0, Tagged(VT_NULL)},
        {1, Dispatch(other)}, {3, Tagged(VT_ERROR)},  {3, Tagged(0x8001, 8)},
        {4, I4(0x1000)},      {4, String(u"object")}, {5, Tagged(kKindPointer)}};
    for (const auto& [position, value] : cases) {
        std::vector arguments = good;
        arguments[position] = value;
        const Outcome outcome = sample.Call("Mixed", arguments);
        EXPECT_EQ(outcome.status, DISP_E_TYPEMISMATCH) << position << ' ' << Show(value);
        EXPECT_EQ(Show(outcome.result) + Show(outcome.error), "emptyempty");
    }
    EXPECT_EQ(sample.Set("Range", I4(0x1000)).status, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(sample.Call("Item", {I4(1), String(u"wide")}).status, DISP_E_TYPEMISMATCH);
}

TEST_F(Engine, LeftOutArgumentsTakeTheirDefaults) {
    object.Serve<22>([&](int32_t a, float b, VARIANT_BOOL c, BSTR d, IUnknown* e, VARIANT f, VARIANT g) {
        EXPECT_EQ(std::tuple(b, c, e), std::tuple(-1.0F, VARIANT_TRUE, nullptr));
        // A left-out Text without a default is an empty string that exists, not a null BSTR.
        EXPECT_TRUE(d && SysStringLen(d) == 0 && *d == u'\0');
        seen = {std::to_string(a), Show(f), Show(g)};
        return S_OK;
    });
    for (const auto& arguments :
         {std::vector<NJSVariant>(), std::vector<NJSVariant>(7), std::vector(7, Tagged(VT_NULL))}) {
        sample.Call("Defaults", arguments);
        // seen is emptied here, so a round that does not reach the entry fails instead of passing
        // on old text.
        EXPECT_THAT(std::exchange(seen, {}), ElementsAre("-4147", "missing", "i4 -1"));
    }
    // Left-out arguments may stand between given ones, and G's 0 counts as given: its default of
    // -1 does not replace it.
    sample.Call("Defaults", {R8(3), {}, {}, {}, {}, String(u"f"), I4(0)});
    EXPECT_THAT(seen, ElementsAre("3", "text f", "i4 0"));
}

TEST_F(Engine, ObjectArgumentsAreQueriedAndARefusedQueryPassesNull) {
    // A second fake answers the query, so the address tells whether the entry got the queried
    // pointer or the one that the script passed.
    FakeObject asked;
    IUnknown* passed = nullptr;
    const auto take = [&](IUnknown* argument) { return passed = argument, S_FALSE; };
    object.Serve<15>(take).Serve<27>(take);

    other.Answers(kInterfaceId<NjShtRange>, asked);
    EXPECT_EQ(sample.Set("Range", Dispatch(other)).status, S_OK);
    EXPECT_EQ(passed, asked.As());
    EXPECT_EQ(sample.Call("SetPicture", {Dispatch(other)}).status, S_FALSE);
    // A refused query is no mismatch: the entry is called with null.
    EXPECT_EQ(passed, nullptr);
    other.Answers(IID_IPictureDisp, asked);
    sample.Call("SetPicture", {Dispatch(other)});
    EXPECT_EQ(std::exchange(passed, nullptr), asked.As());

    NJSVariant held = Dispatch(other);
    sample.Call("SetPicture", {Tagged(VT_BYREF | VT_VARIANT, reinterpret_cast<intptr_t>(&held))});
    EXPECT_EQ(passed, asked.As()) << "an object given by reference is asked too";
}

TEST_F(Engine, AStringIsPassedAsItIsAndAnArrayAsACopy) {
    void* passed = nullptr;
    object.Serve<8>([&](BSTR name) { return passed = name, S_OK; });
    object.Serve<11>([&](LCID, VARIANT value) { return passed = value.parray, S_OK; });
    const NJSVariant name = String(u"abc");
    sample.Set("Name", name);
    EXPECT_EQ(passed, name.bstrVal);

    NJSVariant array = Tagged(VT_ARRAY | VT_I4);
    void* const original = array.parray = SafeArrayCreateVector(VT_I4, 0, 2);
    // Moving the array into the call does not save the copy. passed is merely compared, as the
    // copy may be freed by now.
    sample.Set("Value", std::move(array));
    EXPECT_NE(passed, original);
}

TEST_F(Engine, GetOrPutDecidesByCountAlone) {
    object.Serve<23>([&](VARIANT index, LCID, float* value) { return seen = {"get", Show(index)}, *value = 2, S_OK; });
    object.Serve<24>([&](VARIANT index, LCID, float value) {
        return seen = {"put", Show(index), Show(R4(value))}, S_OK;
    });

    // Without arguments Item is read; with two it is written, even if both are empty. The empty
    // Val is then 0 and the empty Index is missing.
    EXPECT_EQ(Show(sample.Call("Item").result), "r8 2");
    EXPECT_THAT(seen, ElementsAre("get", "missing"));
    EXPECT_EQ(Show(sample.Call("Item", {I4(1), R8(0.5)}).result), "empty");
    EXPECT_THAT(seen, ElementsAre("put", "i4 1", "r4 0.5"));
    sample.Call("Item", {{}, {}});
    EXPECT_THAT(seen, ElementsAre("put", "missing", "r4 0"));
}

TEST_F(Engine, OutValuesComeBackInOneJsonValueOrAreFreed) {
    HRESULT answer = S_OK;
    object.Serve<25>([&](BSTR url, IUnknown** map, BSTR* data, VARIANT overwrite, int32_t* result) {
        seen = {Narrow(url), Show(overwrite)};
        *map = other.HandOut();
        *data = SysAllocString(u"<a/>");
        *result = 2;
        return answer;
    });
    // The script gives Url and Overwrite alone. The engine supplies the places for Map and Data,
    // which the entry takes between them, and for the result.
    const Outcome outcome = sample.Call("Import", {String(u"url"), Boolean(true)});
    EXPECT_THAT(seen, ElementsAre("url", "bool -1"));
    ASSERT_EQ(Show(outcome.result), "unknown");
    const auto json = Query<IJSONValue>(outcome.result.punkVal);
    NJSVariant keys[3];
    NJSVariant values[3];
    json->GetEntries(3, keys, values);
    for (size_t i = 0; i < 3; ++i) seen.push_back(Narrow(keys[i].bstrVal) + '=' + Show(values[i]));
    // The result joins the out values under the name RHS, and the entries do not come in the row's
    // order.
    EXPECT_THAT(seen, ElementsAre("url", "bool -1", "Data=text <a/>", "Map=object", "RHS=i4 2"));

    // The entry fills its out values and then fails, so the engine has to free the string and
    // release the object.
    answer = E_INVALIDARG;
    const Outcome failed = sample.Call("Import", {String(u"url")});
    EXPECT_EQ(std::pair(failed.status, Show(failed.result)), std::pair(E_INVALIDARG, std::string("empty")));
}

// Ignores its number, so that a pack of indexes can be turned into as many VARIANT parameters.
template <size_t>
using NumberedVariant = VARIANT;

TEST_F(Engine, ThirtyArgumentsArriveInOrder) {
    // The sequence of 29 indexes makes a function of one double, 29 VARIANTs and the result, as
    // Run's row implies.
    [&]<size_t... I>(std::index_sequence<I...>) {
        object.Serve<26>([&](double first, NumberedVariant<I>... rest, VARIANT* result) {
            seen = {Show(R8(first)), Show(rest)...};
            *result = IntegerVariant(30);
            return S_OK;
        });
    }
    (std::make_index_sequence<29>{});
    std::vector<NJSVariant> arguments;
    // 29 of the 30 arguments are given; the last has to arrive as missing.
    for (int i = 1; i < 30; ++i) arguments.push_back(I4(i));

    EXPECT_EQ(Show(sample.Call("Run", arguments).result), "i4 30");
    EXPECT_THAT((std::vector{seen.at(0), seen.at(1), seen.at(28), seen.at(29)}),
                ElementsAre("r8 1", "i4 2", "i4 29", "missing"));
}

}  // namespace
