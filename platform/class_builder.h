// What the host needs to serve dynamic extension objects: their member records, its member gate and its listener
// stores.
#pragma once

#include <map>
#include <vector>

#include "platform/host.h"

enum class JSMemberUse : int32_t { Call = 0, Get = 1, Set = 2 };

// The true signatures of a JSNativeCallback. A property's value is its result when it is read.
using JSMethodCallback = HRESULT (*)(IJSExtentionObject* object, const JSContextEnv& context, JSApiArguments* arguments,
                                     NJSVariant* result, NJSVariant* error);
using JSPropertyCallback = HRESULT (*)(IJSExtentionObject* object, const JSContextEnv& context, NJSVariant* value,
                                       NJSVariant* error);

struct JSParameterRecord {
    uint32_t kind;
    uint32_t flag = 0;  // the host's to interpret
    const char16_t* name = nullptr;
    uint64_t reserved = 0;
};
static_assert(sizeof(JSParameterRecord) == 24);

struct JSMemberRecord {
    uint64_t builderWords[7];
    JSNativeCallback callback;
};
static_assert(offsetof(JSMemberRecord, callback) == 56);

// The library makes these two empty and destroys them; only the builder writes to them.
struct JSClassDescription {
    std::map<int32_t, JSMemberRecord> members;
};

struct JSMemberTable {
    uint64_t reserved = 0;
    std::map<int32_t, JSMemberRecord> members;
};

// Lets the host hide members from a caller, and watch calls. The library gives no class name.
struct IJSMemberGate : Interface<IJSMemberGate> {
    // True when `shown` has been filled, to be registered in place of the table.
    static constexpr Slot<0, bool(const QString& className, const JSContextEnv& context, JSMemberTable* table,
                                  JSMemberTable* shown)>
        FilterMembers{};
    static constexpr Slot<1, void(const QString& className, const JSContextEnv& context, const JSMemberRecord* member)>
        BeforeMemberCall{};
};

// The listeners of one extension class. The spelling is the host's.
struct IJSExtentionTypeStore : Interface<IJSExtentionTypeStore> {
    using ListenerEntry = HRESULT(const QString& event, const JSContextEnv& context, NJSVariant* listener,
                                  NJSVariant* error);

    static constexpr Slot<0, ListenerEntry> AddEventListener{};
    // The listener may be an empty value.
    static constexpr Slot<1, ListenerEntry> RemoveEventListener{};
    // The scope is one context, or {-1, -1} for every context.
    static constexpr Slot<4, void(const QString& event, JSContextEnv* scope, const std::vector<NJSVariant>& arguments)>
        DispatchEvent{};
    static constexpr Slot<6, HRESULT(NJSVariant* result)> GetAllEventInfo{};
};

struct IJSStoreDirectory : Interface<IJSStoreDirectory> {
    static constexpr Slot<0, IJSExtentionTypeStore*(int32_t typeId)> StoreOf{};
};
