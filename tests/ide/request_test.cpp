// The two ways of answering a request, without a channel in between.
#include "ide/channel/ipc_server.h"
#include "ide/ide_host.h"
#include "tests/ide/peer_values.h"
#include "tests/support/fake_object.h"

using namespace peer;
using jdeipc::Address;
using jdeipc::AddressOf;

namespace {

// Hands the index back as the result, so that a reply shows which index reached the class. A
// negative index leaves the result as it came in.
HRESULT AnswerTheIndex(bool, const JSContextEnv&, int index, void*, NJSVariant& result, JSApiObject*, NJSVariant&) {
    if (index >= 0) result.SetInt32(index);
    return S_OK;
}

// Sets the getter alone, so the description carries null pointers for the other two statics.
void RegisterSample(void*, const JSContextEnv& context, JSApiGetOperation& get, JSApiSetOperation&,
                    JSApiExecuteOperation&, IJSPropertyList* list) {
    get = AnswerTheIndex;
    // Index 0x10001 is described as 1. The second A is refused with a null pointer and leaves the
    // first as it was, so index 2 does not show in the description.
    list->AddSimpleProperty(u"A", MemberKind::Method, 0x10001, 0);
    EXPECT_EQ(list->AddProperty(u"A", MemberKind::ReadOnly, 2, 0), nullptr);

    list->AddProperty(u"B", MemberKind::ReadOnly, 3, 0)->AddParam(VT_I4, u"Replaced", 0);
    list->AddOrReplaceProperty(u"B", MemberKind::ReadWrite, 4, 0)->AddParam(VT_VARIANT, u"RHS", 0);

    IJSPropertyInfo* typed = list->AddProperty(u"C", MemberKind::ReadOnly, 5, 0);
    // The later call decides the type, 17 in the description, while the type id 8441 of the
    // earlier one stays.
    typed->SetReturnType(VT_I4, 8441);
    typed->SetReturnTypeName(VT_UNKNOWN, u"Range");

    IJSPropertyInfo* method = list->AddProperty(u"D", MemberKind::Method, 6, 0);
    method->AddTypedParam(VT_INT, 8773, nullptr, 1);
    method->AddParam(VT_ARRAY | VT_I4, u"Numbers", 2);
    method->SetReturnType(VT_I4, 8773);
    // Not described as a parameter. It makes the return type 13 without a type id, in place of the
    // VT_I4 and 8773 set just before.
    method->AddTypedOutValue(VT_I4, 8773, u"Out");

    if (context.addInId != kNoAddIn) list->AddSimpleProperty(u"ForAddIns", MemberKind::ReadOnly, 7, 0);
}

// Answers requests straight from ServeIdeRequest. The handle table lives as long as the test, so
// what one Serve call hands out decides what the next may use.
struct RequestHandler : testing::Test {
    Message Serve(std::vector<Value> items, size_t segmentSize = 4096) {
        NJdeIpcMessage request = ToLibrary(Message{kRequest, std::move(items)});
        NJdeIpcMessage reply{JdeMessageId::Reply, {}, segmentSize};
        ServeIdeRequest({RegisterSample, root.As()}, handles, request, reply);
        return FromLibrary(reply);
    }
    Message Describe() { return Serve({Object(0), Int32(kDescribe), registrar}); }
    void TakeRoot() {
        EXPECT_EQ(Serve({Value(), Int32(kRoot)}), (Message{kReply, {List({object, registrar, Value()})}}));
    }
    void TearDown() override { Serve({{kBytes, object.payload}, Int32(kRelease)}); }

    FakeObject root;
    JdeHandleTable handles;
    const Value object = Object(AddressOf(&root));
    const Value registrar = Pointer(AddressOf(RegisterSample));
    const Value get = Pointer(AddressOf(AnswerTheIndex));
};

TEST_F(RequestHandler, DescribesAClassOnceItHasBeenHandedOut) {
    EXPECT_EQ(Describe(), kRefusedDescription);
    TakeRoot();
    const auto member = [](int kind, const char16_t* name, int index, int type, int typeId, Value parameters = {}) {
        return List({Int32(kind), Text(name), Int32(index), Int32(type), Int32(typeId), parameters});
    };
    const auto parameter = [](const char16_t* name, int type, int typeId, int optional) {
        return List({Text(name), Int32(type), Int32(typeId), Int32(optional)});
    };
    const Value members = List({
        member(4, u"A", 1, -1, -1),
        member(3, u"B", 4, -1, -1, List({parameter(u"RHS", 13, -1, 0)})),
        member(2, u"C", 5, 17, 8441),
        member(4, u"D", 6, 13, -1, List({parameter(u"", 4, 8773, 1), parameter(u"Numbers", -1, -1, 2)})),
    });
    // The getter is the one static this class has. A null executer does not become callable by
    // being described, so the call below is refused.
    EXPECT_EQ(Describe(), (Message{kDescription, {List({get, Pointer(0), Pointer(0), members})}}));
    EXPECT_EQ(Serve({object, Int32(kCall), Pointer(0), Int32(6)}), kRefused);
}

// The class answers for every index, also for those that it hides from the environment.
TEST_F(RequestHandler, PassesTheIndexOnUnchanged) {
    TakeRoot();
    Describe();
    EXPECT_EQ(Serve({object, Int32(kGet), get, Double(4)}).items.at(0)[0], Int32(4));
    // 2 was refused as a duplicate, 3 was replaced, 7 is for add-ins, and 0x10004 would hit B if
    // it were cut to 16 bits.
    for (const int hidden : {2, 3, 7, 0x10004}) {
        EXPECT_EQ(Serve({object, Int32(kGet), get, Int32(hidden)}),
                  (Message{kReply, {List({Int32(hidden), Pointer(0), Value()})}}));
    }
}

TEST_F(RequestHandler, ReleasesNoMoreThanItHandedOut) {
    for (int i = 0; i < 3; ++i) TakeRoot();
    // Three references are out and the test holds one, 4 in all. 8 is no object that was handed
    // out and the three odd bytes are no whole address, so one reference comes back and 3 remain.
    EXPECT_EQ(Serve({{kBytes, BytesOf(uint64_t{8}) + object.payload + "odd"}, Int32(kRelease)}), kRefused);
    Serve({object, Int32(kRelease)});
    EXPECT_EQ(root.References(), 3U);
    // Asks for three where two are left. The third is ignored, and the test's own reference
    // survives.
    Serve({{kBytes, object.payload + object.payload + object.payload}, Int32(kRelease)});
    EXPECT_EQ(root.References(), 1U);
    EXPECT_EQ(Serve({object, Int32(kDescribe), registrar}), kRefusedDescription);
}

TEST_F(RequestHandler, AReplyThatDoesNotFitHandsNothingOut) {
    // The message is 8 bytes of id and count, 12 of list header and three items of 16, so with the
    // 216 the segment needs 284 bytes, and 283 is one short.
    constexpr size_t kExactFit = 216 + 8 + 12 + 3 * 16;
    EXPECT_EQ(Serve({Value(), Int32(kRoot)}, kExactFit - 1), kRefused);
    EXPECT_EQ(root.References(), 1U);
    EXPECT_NE(Serve({Value(), Int32(kRoot)}, kExactFit), kRefused);
    // The root fitted, so object and class are known here, but the longer description does not
    // fit. Its getter therefore counts as not handed out and stays refused even with a full-sized
    // segment.
    EXPECT_EQ(Serve({object, Int32(kDescribe), registrar}, kExactFit), kRefusedDescription);
    EXPECT_EQ(Serve({object, Int32(kGet), get, Int32(4)}), kRefused);
}

TEST(IdeHost, ReadsTheConnectString) {
    // Without a # the number serves as both. With one, a missing part is 0, and so is a second
    // part that is no number as a whole, such as 2#3, or that exceeds 32 bits.
    const std::tuple<const char16_t*, int64_t, int32_t> cases[] = {
        {u"4711#2", 4711, 2}, {u"4711", 4711, 4711}, {u"#2", 0, 2},
        {u"4711#", 4711, 0},  {u"1#2#3", 1, 0},      {u"-5000000000#5000000000", -5'000'000'000, 0},
        {nullptr, 0, 0},
    };
    CmnJdeIpcHost host(nullptr);
    EXPECT_EQ(host.GetConnectSubId(), -1);
    for (const auto& [text, id, index] : cases) {
        host.Connect(text, u"sht", RegisterSample, nullptr);
        EXPECT_EQ(std::pair(host.GetConnectId(), host.GetConnectSubId()), std::pair(id, index));
    }
}

// The default handling

void DescribeLeaf(const NJdeIpcVar&, jdeipc::IApiTypeInfo&) {}

// Puts its own arguments in the result, so that the expected reply shows which function address
// and which object arrived.
void Getter(Address function, const NJdeIpcVar& object, NJdeIpcVar& result, Address& describer, NJdeIpcVar&) {
    result = NJdeIpcVar::ListOf(NJdeIpcVar::FromPointer(function), object);
    describer = AddressOf(DescribeLeaf);
}

void Setter(Address, const NJdeIpcVar&, NJdeIpcVar& value, NJdeIpcVar& error) {
    error = value;
}

void Executer(Address, const NJdeIpcVar&, NJdeIpcVarList& arguments, NJdeIpcVar& result, Address&, NJdeIpcVar& error) {
    result = NJdeIpcVar::FromElements(arguments.Values());
    error.SetInt32(1);
}

void DescribeRoot(const NJdeIpcVar&, jdeipc::IApiTypeInfo& type) {
    type.SetGetter(AddressOf(Getter));
    type.SetSetter(AddressOf(Setter));
    type.SetExecuter(AddressOf(Executer));
    // The parameter is added after the second function, so the pointer to the first must survive
    // the list's growth.
    jdeipc::IApiFuncInfo* first = type.AddFunction(1, u"First", 100, 7);
    type.AddFunction(2, u"Second", 200, 8);
    first->AddParam(u"Late", 11);
}

TEST(DefaultHandling, CallsOnlyWhatItHandedOutAndOnlyInItsRole) {
    CmnJdeIpcHost host(nullptr);
    host.Connect(u"1#1", u"sht", reinterpret_cast<JSApiRegistrar>(AddressOf(DescribeRoot)), nullptr);
    NIpcDefaultHandler handler(NJdeIpcServer::Instance());

    const Value object = Object(0);
    const Value root = Pointer(AddressOf(DescribeRoot));
    const Value leaf = Pointer(AddressOf(DescribeLeaf));
    const Value get = Pointer(AddressOf(Getter));
    const Value set = Pointer(AddressOf(Setter));
    const Value execute = Pointer(AddressOf(Executer));
    const Value members =
        List({List({Int32(1), Text(u"First"), Int32(0), Int32(7), List({List({Text(u"Late"), Int32(11)})})}),
              List({Int32(2), Text(u"Second"), Int32(1), Int32(8), Value()})});
    const Message rootDescription{kDescription, {List({get, set, execute, members})}};

    // The order matters, as later steps rest on what earlier ones handed out: the root brings its
    // description, that brings the three statics, and a get brings the leaf. Functions go by
    // position, so 1 means Second with its address 200, while 2 and -1 are out of range.
    const std::pair<std::vector<Value>, Message> steps[] = {
        {{object, Int32(kDescribe), root}, kRefusedDescription},
        {{object, Int32(kRoot)}, {kReply, {List({object, root, Value()})}}},
        {{object, Int32(kGet), get, Int32(0)}, kRefused},
        {{object, Int32(kDescribe), root}, rootDescription},
        {{object, Int32(kDescribe), root}, rootDescription},
        {{object, Int32(kDescribe), leaf}, kRefusedDescription},
        {{Object(9), Int32(kGet), get, Int32(1)}, {kReply, {List({List({Pointer(200), Object(9)}), leaf, Value()})}}},
        {{object, Int32(kDescribe), leaf}, {kDescription, {List({Pointer(0), Pointer(0), Pointer(0), Value()})}}},
        {{object, Int32(kSet), set, Int32(0), Text(u"v")}, {kReply, {List({Text(u"v")})}}},
        {{object, Int32(kCall), execute, Int32(0), Int32(5), Text(u"6")},
         {kReply, {List({List({Int32(5), Text(u"6")}), Pointer(0), Int32(1)})}}},
        {{object, Int32(kDescribe), Pointer(0)}, kRefusedDescription},
        {{object, Int32(kGet), Pointer(0), Int32(0)}, kRefused},
        {{object, Int32(kCall), get, Int32(0)}, kRefused},
        {{object, Int32(kGet), get, Int32(2)}, kRefused},
        {{object, Int32(kGet), get, Int32(-1)}, kRefused},
        {{object, Int32(kSet), set, Int32(0)}, kRefused},
        {{object, Int32(kRelease)}, kRefused},
        {{}, kRefused},
    };
    for (const auto& [items, expected] : steps) {
        NJdeIpcMessage request = ToLibrary(Message{kRequest, items});
        NJdeIpcMessage reply{JdeMessageId::Reply, {}};
        handler.HandleCall(request, reply);
        EXPECT_EQ(FromLibrary(reply), expected) << List(items);
    }
}

}  // namespace
