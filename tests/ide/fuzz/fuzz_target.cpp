/*
 * Serves arbitrary bytes as a peer's requests and aborts when a promise is broken. The input is
 * cut into areas by 16-bit lengths; each is parsed, has small numbers replaced by real addresses,
 * and is served with the first sample object as the root. One handle table lasts for the whole
 * input, so a request can use what an earlier one was given. The two objects outlive the input, so
 * their counts must be back at 0 when it ends.
 */
#include "tests/ide/fuzz/fuzz_target.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ide/request_handler.h"

using jdeipc::Address;
using jdeipc::AddressOf;

namespace {

// Small, so that replies that do not fit are common.
constexpr size_t kSegmentSize = 1024;

// Unlike assert, this also checks in builds that define NDEBUG, and the fuzzer records the abort
// as a crash.
void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

// The count starts at 0 and Release deletes nothing, because the objects are static. A count of 0
// thus means that every reference taken was released.
struct CountedObject final : IUnknown {
    HRESULT QueryInterface(const IID&, void**) override { return E_NOINTERFACE; }
    uint32_t AddRef() override { return ++references; }
    uint32_t Release() override {
        Require(references > 0, "no reference is released twice");
        return --references;
    }

    uint32_t references = 0;
    NJSVariant value;
};

std::array<CountedObject, 2>& Objects() {
    static std::array<CountedObject, 2> objects;
    return objects;
}

// A static gets any index that the environment names, and answers 0 for those that it does not serve.
enum MemberIndex { kValue, kOther, kConvert };

// The class of one of the two objects, each of which leads to the other.
template <size_t Number>
struct SampleClass {
    // Null when there is nothing to do.
    static CountedObject* Self(void* object) {
        CountedObject& own = Objects()[Number];
        // Null is allowed and leads to no work. An address must be that of this class's own object
        // while a reference to it is out, so a mixed-up class or an object already given back
        // aborts here.
        Require(!object || (object == &own && own.references > 0), "an object is alive and of the static's class");
        return object ? &own : nullptr;
    }

    static HRESULT Get(bool, const JSContextEnv&, int index, void* object, NJSVariant& result, JSApiObject* type,
                       NJSVariant& error) {
        const CountedObject* self = Self(object);
        if (!self) error.SetString(u"No object.");
        if (self && index == kValue) result = self->value;
        if (self && index == kOther) {
            result.SetObject(ComPtr<IUnknown>::Share(&Objects()[1 - Number]));
            // The registrar must belong to the same number as the object, or the check in Self
            // would fail at the next request.
            type->registrar = SampleClass<1 - Number>::Register;
        }
        return S_OK;
    }

    static HRESULT Set(const JSContextEnv&, int index, void* object, NJSVariant& value, NJSVariant&) {
        CountedObject* self = Self(object);
        if (self && index == kValue) self->value = value;
        return S_OK;
    }

    // Converts its first argument to the kind of the second, as real statics convert theirs.
    static HRESULT Execute(bool, const JSContextEnv&, int index, void* object, JSApiArguments& arguments,
                           NJSVariant& result, JSApiObject*, NJSVariant&) {
        if (!Self(object) || index != kConvert) return S_OK;
        if (arguments.count < 2) return DISP_E_BADPARAMCOUNT;
        return result.ChangeType(arguments.items[1].vt, &arguments.items[0]);
    }

    static void Register(void* object, const JSContextEnv&, JSApiGetOperation& get, JSApiSetOperation& set,
                         JSApiExecuteOperation& execute, IJSPropertyList* list) {
        // Called for its check alone: the operations are the same without an object.
        Self(object);
        get = Get;
        set = Set;
        execute = Execute;
        list->AddProperty(u"Value", MemberKind::ReadWrite, kValue, 0)->AddParam(VT_VARIANT, u"RHS", 0);
        list->AddProperty(u"Other", MemberKind::ReadOnly, kOther, 0)->SetReturnVt(VT_UNKNOWN);
        list->AddSimpleProperty(u"Convert", MemberKind::Method, kConvert, 0);
    }
};

// Numbers 1 and 2 become the objects. For 0 the subtraction wraps to the largest unsigned value,
// so 0 stays as it is, like 3 and above.
Address ObjectFor(Address number) {
    return number - 1 < Objects().size() ? AddressOf(&Objects()[number - 1]) : number;
}

Address FunctionFor(Address number) {
    using First = SampleClass<0>;
    using Second = SampleClass<1>;
    // Numbers 1 to 4 give the first class's functions and 5 to 8 the second's: 5 is
    // Second::Register.
    const Address functions[] = {AddressOf(First::Register), AddressOf(First::Get),       AddressOf(First::Set),
                                 AddressOf(First::Execute),  AddressOf(Second::Register), AddressOf(Second::Get),
                                 AddressOf(Second::Set),     AddressOf(Second::Execute)};
    return number - 1 < std::size(functions) ? functions[number - 1] : number;
}

// Addresses can differ from run to run, so an input could not name them lastingly. It holds small
// numbers instead, which are exchanged after parsing and before the request is served.
void PutInAddresses(NJdeIpcVar& item) {
    if (item.GetType() == JdeVarType::Object) item.SetObject(ObjectFor(item.Bits()));
    if (item.GetType() == JdeVarType::Pointer) item.SetPtr(FunctionFor(item.Bits()));

    std::vector<std::byte> bytes(item.Bytes().begin(), item.Bytes().end());
    // A remainder shorter than an address stays untouched: with addresses of 8 bytes, 20 bytes
    // give two tries and leave the last four alone.
    for (size_t offset = 0; offset + sizeof(Address) <= bytes.size(); offset += sizeof(Address)) {
        Address object = 0;
        std::memcpy(&object, &bytes[offset], sizeof object);
        object = ObjectFor(object);
        std::memcpy(&bytes[offset], &object, sizeof object);
    }
    item.SetBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// The area is a block of its own, so that the sanitizer sees a read beyond it.
void Serve(JdeHandleTable& handles, const std::vector<std::byte>& area) {
    NJdeIpcMessage request;
    ParseMessage(area, request);
    for (NJdeIpcVar& item : request.items.Values()) PutInAddresses(item);

    // The handler is told the segment's size and has to keep within it, since what it leaves in
    // the reply must then serialize into the space after the message offset.
    NJdeIpcMessage reply{JdeMessageId::Reply, {}, kSegmentSize};
    ServeIdeRequest({SampleClass<0>::Register, &Objects()[0]}, handles, request, reply);
    std::vector<std::byte> written(kSegmentSize - kMessageOffset);
    Require(SerializeMessage(reply, written), "a reply fits its segment");
}

}  // namespace

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JdeHandleTable handles;
    for (auto rest = std::as_bytes(std::span(data, size)); rest.size() >= sizeof(uint16_t);) {
        uint16_t length = 0;
        std::memcpy(&length, rest.data(), sizeof length);
        rest = rest.subspan(sizeof length);
        // A length beyond the end takes what is left, so nearly every input is usable: on a
        // little-endian machine the bytes 3, 0, 7, 7 ask for three bytes and get two.
        const auto area = rest.first(std::min<size_t>(length, rest.size()));
        Serve(handles, {area.begin(), area.end()});
        rest = rest.subspan(area.size());
    }

    // A stored value can itself hold a reference to either object, so both are cleared before the
    // first count is checked.
    for (CountedObject& object : Objects()) object.value.Clear();
    for (CountedObject& object : Objects()) {
        while (handles.IsObject(AddressOf(&object))) handles.GiveBack(AddressOf(&object));
        Require(object.references == 0, "every reference that is out can be given back");
    }
    return 0;
}
