/*
 * Checks how values, objects and errors cross between scripts and the host's bindings. Scripts
 * reach a global `probe` whose members tell the kind of an argument, give it back, refuse, or call
 * through to a fake object that the test has set up. Results are compared as text, and the fakes
 * count their references, so ownership can be checked too. Each test serves the slots of the fake
 * before it runs the scripts that call them.
 */
#include "bindings/enums/namespaces.h"
#include "runtime/table.h"
#include "tests/host/script_fixture.h"
#include "tests/support/fake_object.h"

// Exported by the engine, though its installed headers leave it out.
extern "C" void JSSynchronousGarbageCollectForDebugging(JSContextRef context);

using namespace table;

DECLARE_HIDDEN_BINDING(Probe)

namespace {

// Answers with the variant type of the last argument, so probe.Flags(0, 1, 2) gives 11, VT_BOOL,
// for its 2. At least one argument must be there.
HRESULT KindOf(const MemberCall& call) {
    call.result->SetInt32(call.arguments.items[call.arguments.count - 1].vt);
    return S_OK;
}

HRESULT Echo(const MemberCall& call) {
    return call.result->Assign(call.arguments.items[0]);
}

// The new object gets the pointer of the one called, so members of the twin reach the same fake.
HRESULT Extend(const MemberCall& call) {
    return NJCStaticExtendJsObj<Probe>::CreateInstance(*call.result, call.resultType,
                                                       reinterpret_cast<intptr_t>(call.object));
}

HRESULT Constants(const MemberCall& call) {
    // A type object has no instance behind it, hence the 0.
    return NJCStaticExtendJsObj<NjShtEnum>::CreateInstance(*call.result, call.resultType, 0);
}

// As the workbooks extension hands out a workbook: a bare pointer with a reference of its own, and a class.
HRESULT HandOutBare(const MemberCall& call) {
    // The reference that Share takes travels as a bare number, so no destructor lets go of it;
    // whoever receives the result has to.
    call.result->SetInt64As(reinterpret_cast<intptr_t>(ComPtr<IUnknown>::Share(call.Self()).Detach()), kKindPointer);
    *call.resultType = {Probe::GetProperties};
    return S_OK;
}

// The status comes from the script, so a test can also refuse with a success code such as 1.
HRESULT Refuse(const MemberCall& call) {
    return call.Refuse(u"not today", call.Argument<int32_t>(0));
}

}  // namespace

// The bodies that take raw arguments see what the host itself delivers.
constexpr Row kProbe[] = {
    Method(0, u"Integer", Body{KindOf}, In(u"value", Int32)).RawArguments(),
    Method(1, u"Single", Body{KindOf}, In(u"value", Float)).RawArguments(),
    Method(2, u"Text", Body{KindOf}, Optional(u"value", Text)).RawArguments(),
    Method(3, u"Flags", Body{KindOf}, In(nullptr, Bool).OptionalWord(2)).RawArguments(),
    Method(4, u"Thing", Body{KindOf}, In(u"value", AnyObject)).RawArguments(),
    Method(5, u"Echo", Body{Echo}, In(u"value")).RawArguments(),
    Method(6, u"Refuse", Body{Refuse}, In(u"status", Int32)),
    ReadOnly(7, u"Extended", Body{Extend}, AnyObject.Named(u"Twin")),
    ReadOnly(8, u"Constants", Body{Constants}),
    ReadWrite(9, u"Any", Entry{7, 8}, Variant),
    Method(10, u"Split", Entry{9}, Out(u"Label", Text), Out(u"Owner", AnyObject), Returns(Int32)),
    ReadOnly(11, u"Bare", Body{HandOutBare}),
};
// Rows with a Body run the functions above; those with an Entry call slots of the object itself.
// Reading Any calls slot 7, assigning it slot 8, and Split calls slot 9, the numbers under which
// the tests serve the fake.
DEFINE_BINDING(Probe, kProbe);

namespace {

// A base of the fixture, so that the fakes outlive the host and see its last release.
struct Fakes {
    FakeObject probe;
    FakeObject thing;
};

// Fakes has to stay the first base: bases are destroyed in reverse order, so the host goes while
// the fakes still stand.
class BridgeTest : protected Fakes, public ScriptTest {
protected:
    BridgeTest() { host.RegisterObject("probe", Probe::GetProperties, probe.As()); }

    // Each read of Any hands out one more reference to `thing`.
    void AnswerWithThing() {
        probe.Serve<7>([this](VARIANT* out) {
            out->vt = VT_UNKNOWN;
            out->punkVal = thing.HandOut();
            return S_OK;
        });
    }
};

TEST_F(BridgeTest, ValuesGoBothWays) {
    // Object.is tells 0 from -0 and finds NaN equal to itself, which === does not.
    Show("var same = value => Object.is(probe.Echo(value), value)");
    // An array made up of arrays becomes a rectangle, its short rows filled with null, while a
    // mixed one such as [1, 'two', [3]] stays nested. The dates include one before and one on 30
    // December 1899, day zero of automation dates; before it the day is negative but its fraction
    // still counts forwards.
    Expect({
        {"[0, -0, 1.5, -(2 ** 31), 2 ** 31, 2 ** 53, NaN, Infinity, true, false, null, undefined].every(same)", "true"},
        {R"(["", "a\0b", "\ufeffé表😀", "\ud800", "12"].every(same))", "true"},
        {"[new Date(2024, 1, 29, 13, 45, 7, 123), new Date(1850, 0, 2, 6), new Date(1899, 11, 30, 1)]"
         ".every(date => +probe.Echo(date) === +date)",
         "true"},
        {"probe.Echo([1, 'two', [3]])", R"([1,"two",[3]])"},
        {"probe.Echo([[1, 2, 3], [4]])", "[[1,2,3],[4,null,null]]"},
        {"probe.Echo([])", "[]"},
        {"probe.Echo({id: 'x', inner: {on: true}})", R"({"id":"x","inner":{"on":true}})"},
        {"same(same)", "true"},
        {"probe.Echo([Range('B7')])[0].Row", "7"},
    });
}

// A getter that answers otherwise after its first read.
TEST_F(BridgeTest, EachElementOfAnArrayIsReadOnce) {
    // Puts a getter in place of one element. It gives the answers in turn, stays at the last, and
    // counts its reads from 0 for each array.
    Show(
        "var reads, changing = (array, index, ...answers) => (reads = 0, Object.defineProperty(array, index, "
        "{get: () => answers[Math.min(reads++, answers.length - 1)]}))");
    // A first read for the size and a second for the values would see different rows, such as [1,
    // 2] and then [7, 8, 9]. The first answer has to appear in the result, with a count of 1.
    Expect({
        {"Range('A1:C2').Value2 = changing([[1, 2], [3, 4]], 0, [1, 2], [7, 8, 9]); [Range('A1:C2').Value2, reads]",
         "[[[1,2,null],[3,4,null]],1]"},
        {"[probe.Echo(changing([[1, 2], [3, 4]], 1, [3, 4], undefined)), reads]", "[[[1,2],[3,4]],1]"},
        {"[probe.Echo(changing([1, 2], 0, 1, [7])), reads]", "[[1,2],1]"},
        {"[probe.Echo([[1], changing([2, 3], 1, 3, 9)]), reads]", "[[[1,null],[2,3]],1]"},
    });
}

// Reactive arrays of common front-end libraries are such Proxies.
TEST_F(BridgeTest, AProxyOverAnArrayIsThatArray) {
    // `watched` notes each key that is read, `lying` claims any length for two elements, and
    // `thrown` tells whether an error is a TypeError and what it says.
    Show(
        "var reads = [], watched = array => new Proxy(array, {get: (target, key) => (reads.push(String(key)), "
        "target[key])}), lying = length => new Proxy([1, 2], {get: (target, key) => key === 'length' ? length : "
        "target[key]}), thrown = call => { try { call() } catch (error) { return [error instanceof TypeError, "
        "error.message] } }");
    // The order of reads shows that each row is fetched and measured before the elements of any
    // row are read. Lengths convert as in the language itself: -1 and NaN count as 0, '1' and 1.9
    // as 1, and a BigInt throws the same error as slice does. A length of 2 ** 40 has to fail by
    // its status, without an attempt to read that far.
    Expect({
        {"[probe.Echo(watched([watched([1, 2]), watched([3])])), reads]",
         R"([[[1,2],[3,null]],["length","0","length","1","length","0","1","0"]])"},
        {"[WorksheetFunction.Sum(new Proxy([1, 2], {})), probe.Echo(new Proxy([1, [2, new Proxy([3], {})]], {}))]",
         "[3,[1,[2,[3]]]]"},
        {"Range('A1:C1').Value2 = new Proxy([[1, 2, 3]], {}); Range('A1:C1').Value2", "[[1,2,3]]"},
        {"[-1, NaN, '1', 1.9].map(length => probe.Echo(lying(length)))", "[[],[],[1],[1]]"},
        {"probe.Echo(lying(2 ** 40))", "probe.Echo: failed (0x8007000E)"},
        {"[thrown(() => WorksheetFunction.Sum(lying(2n))), thrown(() => Array.prototype.slice.call(lying(2n)))]",
         R"([[true,"Conversion from 'BigInt' to 'number' is not allowed."],)"
         R"([true,"Conversion from 'BigInt' to 'number' is not allowed."]])"},
        {"probe.Echo(new Proxy([1], {get() { throw new Error('from a trap') }}))", "from a trap"},
    });
}

TEST_F(BridgeTest, ConvertsToTheRegisteredKinds) {
    // The numbers are variant types: 3 is VT_I4, 4 VT_R4, 8 VT_BSTR and 11 VT_BOOL. An optional
    // text keeps undefined as VT_EMPTY, 0, and null as VT_NULL, 1, instead of turning them into
    // words.
    Expect({
        {"[probe.Integer(2.5), probe.Integer('7'), probe.Single(1), probe.Text(1), probe.Flags(0, 1, 2)]",
         "[3,3,4,8,11]"},
        {"[probe.Text(undefined), probe.Text(null)]", "[0,1]"},
        {"probe.Integer('seven')", "probe.Integer: type mismatch (0x80020005)"},
        {"probe.Integer(1e10)", "probe.Integer: overflow (0x8002000A)"},
        {"probe.Thing(1)", "probe.Thing: type mismatch (0x80020005)"},
    });
}

TEST_F(BridgeTest, RefusesValuesThatHaveNoCounterpart) {
    // The last two contain themselves, so copying them without a check would not end.
    for (const char* value :
         {"Symbol()", "1n", "new Date(NaN)", "(loop = [0], loop.push(loop), loop)", "(loop = {}, loop.loop = loop)"}) {
        EXPECT_EQ(Show(QString("probe.Echo(%1)").arg(value)), "probe.Echo: type mismatch (0x80020005)") << value;
    }
    // The huge array has no elements, only a length. An error from a getter reaches the script as
    // it was thrown, without the member's name in front.
    Expect({
        {"probe.Echo(new Array(2 ** 32 - 1))", "probe.Echo: failed (0x8007000E)"},
        {"probe.Echo({get trap() { throw new Error('from a getter') }})", "from a getter"},
    });
}

TEST_F(BridgeTest, FailuresAreErrorsWithTheirCode) {
    Show("var caught = act => { try { act() } catch (e) { return [e instanceof Error, e.code, e.message] } }");
    // The script passes the status as a signed number, but `code` comes back unsigned: 0x80004005
    // reads as 2147500037. The status 1 is no failure by its sign, and the refusal is thrown all
    // the same.
    Expect({
        {"caught(() => probe.Refuse(0x80004005 | 0))", R"([true,2147500037,"probe.Refuse: not today"])"},
        {"caught(() => probe.Refuse(1))", R"([true,1,"probe.Refuse: not today"])"},
        {"caught(() => Application.Range())",
         R"x([true,2147614734,"Application.Range: a required argument is missing (0x8002000E)"])x"},
        {"caught(() => Application.Name = 'x')",
         R"x([true,2147614723,"Application.Name: cannot be assigned to (0x80020003)"])x"},
        {"Range('A1').Value = 1", "Range.Value: cannot be assigned to (0x80020003)"},
    });
}

TEST_F(BridgeTest, MembersRefuseAnObjectOfAnotherClass) {
    // The last one inherits from a range, and so finds its members, but is no host object itself.
    for (const char* self : {"Application", "{}", "undefined", "Range('A1').Offset", "Object.create(Range('A1'))"}) {
        EXPECT_EQ(Show(QString("Range('A1').Offset.call(%1)").arg(self)), "Range.Offset: type mismatch (0x80020005)")
            << self;
    }
}

TEST_F(BridgeTest, ClassesAreBuiltOnceAndGlobalsCanBeRedeclared) {
    Expect({
        {"Object.getPrototypeOf(Range('A1')) === Object.getPrototypeOf(Cells.Item(2))", "true"},
        {"[Application, ActiveSheet, Cells.Font].map(String)",
         R"(["[object Application]","[object Worksheet]","[object Font]"])"},
    });
    // A script may declare a const only over a global property that is configurable, so the host's
    // names have to be defined as such.
    EXPECT_TRUE(host.Run("const Cells = 1, Range = 2;", "names.js"));
}

TEST_F(BridgeTest, OutValuesComeAsAPlainObject) {
    // Both out values change owner: the string by Detach, the object with a reference added for
    // the caller.
    probe.Serve<9>([this](BSTR* label, IUnknown** owner, int32_t* result) {
        *label = Bstr(u"half").Detach();
        *owner = ComPtr<IDispatch>::Share(host.TheApplication().Dispatch()).Detach();
        *result = 4;
        return S_OK;
    });
    Expect({{"var out = probe.Split(); [Object.keys(out), out.Label, out.RHS, out.Owner.Workbooks.Count]",
             R"([["Label","Owner","RHS"],"half",4,1])"}});
}

TEST_F(BridgeTest, TypedArraysComeRowsFirst) {
    probe.Serve<7>([](VARIANT* out) {
        // Each bound is a count and a lowest index: two rows from -1 and three columns from 5. The
        // place {0, 5} is therefore the second row and first column, where -9 is expected.
        const SAFEARRAYBOUND bounds[] = {{2, -1}, {3, 5}};
        *out = IntegerVariant(0, VT_SAFEARRAY);
        out->parray = SafeArrayCreate(VT_I2, 2, bounds);
        const int32_t place[] = {0, 5};
        const int16_t number = -9;
        return SafeArrayPutElement(out->parray, place, &number);
    });
    Expect({{"probe.Any", "[[0,0,0],[-9,0,0]]"}});
}

TEST_F(BridgeTest, AnEnumeratorEndsAtItsStatusAndNotAtAnEmptyElement) {
    AnswerWithThing();
    // The count goes on across both loops. Calls 1 to 3 succeed, with a 5 only in the second, call
    // 4 ends the first loop, and the spread gets call 5, which fails.
    thing.Answers(IEnumVARIANT::kIid).Serve<3>([next = 0](uint32_t, VARIANT* element, uint32_t*) mutable {
        if (++next == 2) *element = IntegerVariant(5);
        return next <= 3 ? S_OK : next == 4 ? S_FALSE : E_FAIL;
    });
    Expect({
        {"var seen = []; for (const each of probe.Any) seen.push(each); seen", "[null,5,null]"},
        {"[...probe.Any]", "IEnumVARIANT.next: failed (0x80004005)"},
        {"[...Range('A1')]", "Range.[Symbol.iterator]: not implemented (0x80004001)"},
    });
}

TEST_F(BridgeTest, ExtensionObjectsAndTypeObjectsHaveTheirMembers) {
    int32_t written = 0;
    // The assignment goes through the twin, so the 8 has to arrive at the fake of `probe` itself.
    probe.Serve<8>([&](VARIANT value) {
        written = value.lVal;
        return S_OK;
    });
    Expect({
        {"[String(probe.Extended), probe.Extended.Echo(3), probe.Extended.Any = 8]", R"(["[object Twin]",3,8])"},
        {"probe.Constants.XlReferenceStyle.xlR1C1", "-4150"},
    });
    EXPECT_EQ(written, 8);
}

TEST_F(BridgeTest, ObjectsWithoutAValueOfTheirOwnAreNoArguments) {
    Show("Range('A1').Value2 = 'kept'");
    for (const char* object : {"Office", "Application.NewEnum.XlReferenceStyle", "probe"}) {
        for (const char* use :
             {"Range('A1').Value2 = %1", "Range('A1').Value2 = [%1]", "Range('A1').Offset(%1, 1)", "probe.Echo(%1)"}) {
            const QString script = QString(use).arg(object);
            // The message starts with the member that refused, which differs from use to use, so
            // only its end is compared.
            EXPECT_THAT(Show(script), testing::EndsWith(": type mismatch (0x80020005)")) << script.toStdString();
        }
    }
    // None of the refused assignments may have touched the cell.
    Expect({{"Range('A1').Value2", "kept"}});
}

// The fake sees whether the reference that came with the pointer is let go of.
TEST_F(BridgeTest, ATypedPointerIsTheObjectItPointsTo) {
    probe.Serve<7>([](VARIANT* out) {
        *out = IntegerVariant(5);
        return S_OK;
    });
    // Passed on as an argument, the object arrives as kind 13, VT_UNKNOWN, and no longer as the
    // bare pointer.
    Expect({{"var bare = probe.Bare; [String(bare), bare.Any, probe.Thing(bare)]", R"(["[object probe]",5,13])"}});
}

TEST_F(BridgeTest, AScriptObjectHoldsOneReferenceUntilItIsCollected) {
    AnswerWithThing();
    thing.Answers(IDispatch::kIid);
    Show("var kept = Array.from({length: 1000}, () => probe.Any); 0");
    // One reference is the fake's own, and each of the 1000 script objects holds one.
    EXPECT_EQ(thing.References(), 1001U);

    // Leaves the first ten objects in place, so 11 references are the least that may remain. The
    // closing 0 keeps the array from being the script's result.
    Show("kept.fill(0, 10); 0");
    JSSynchronousGarbageCollectForDebugging(host.Engine().Context());
    Show("Range('A1')");
    // The collector may take a stale word on the stack for a reference; the fake checks that none is left in the end.
    EXPECT_THAT(thing.References(), testing::AllOf(testing::Ge(11U), testing::Lt(100U)));
}

}  // namespace
